// The leave check on bare text boxes: its order, its re-entrancy and the dropped click.
#include "tarven/ui/common/leave_check.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace tarven::test {
namespace {

// Three text boxes and a button; the first two are checked, and a check
// fails for the text "bad" with a message that gives the focus back.
class LeaveCheckOnBareFields : public ::testing::Test {
public:
    LeaveCheckOnBareFields() {
        auto* layout = new QVBoxLayout(&window_);
        for (QWidget* control : {static_cast<QWidget*>(first_), static_cast<QWidget*>(second_),
                                 static_cast<QWidget*>(third_), static_cast<QWidget*>(button_)})
            layout->addWidget(control);
        button_->setFocusPolicy(Qt::StrongFocus);
        for (QLineEdit* field : {first_, second_, third_}) {
            QObject::connect(field, &QLineEdit::editingFinished,
                             [this, field] { log_.append(field->objectName() + " finished"); });
        }
        QObject::connect(button_, &QPushButton::clicked, [this] { log_.append("clicked"); });
        check_.watch(first_);
        check_.watch(second_);
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    bool passes(QWidget* field) {
        auto* box = static_cast<QLineEdit*>(field);
        log_.append(box->objectName() + " checked");
        if (box->text() != "bad")
            return true;
        check_.report([this, box] {
            log_.append("message");
            box->setFocus(Qt::OtherFocusReason);
        });
        return false;
    }

    // Typed, so that the box reports its own end of editing when left.
    void typeInto(QLineEdit* field, const char* text) {
        field->setFocus();
        QTest::keyClicks(field, QString::fromLatin1(text));
        log_.clear();
    }

    static QLineEdit* Field(const char* name) {
        auto* field = new QLineEdit;
        field->setObjectName(QString::fromLatin1(name));
        return field;
    }

    QWidget window_;
    QLineEdit* first_ = Field("first");
    QLineEdit* second_ = Field("second");
    QLineEdit* third_ = Field("third");
    QPushButton* button_ = new QPushButton(QStringLiteral("button"));
    LeaveCheck check_{[this](QWidget* field) {
        return passes(field);
    }};
    QStringList log_;
};

TEST_F(LeaveCheckOnBareFields, TheFieldFinishesItsOwnLeaveBeforeTheCheck) {
    typeInto(first_, "good");
    QTest::keyClick(first_, Qt::Key_Tab);
    EXPECT_EQ(log_, QStringList({"first finished", "first checked"}));
    EXPECT_TRUE(second_->hasFocus());
}

// The first field takes the focus back from the second, which therefore
// loses it too; the second's check must not answer with a message of its own.
TEST_F(LeaveCheckOnBareFields, TwoFailingFieldsGiveOneMessage) {
    second_->setText("bad");
    typeInto(first_, "bad");
    QTest::keyClick(first_, Qt::Key_Tab);
    EXPECT_EQ(log_.filter(QRegularExpression("checked|message")),
              QStringList({"first checked", "message"}));
    EXPECT_TRUE(first_->hasFocus());
}

TEST_F(LeaveCheckOnBareFields, AClickAwayFromAFailingFieldDoesNotReachTheControl) {
    typeInto(first_, "bad");
    QTest::mouseClick(button_, Qt::LeftButton);
    EXPECT_EQ(log_, QStringList({"first finished", "first checked", "message"}));
    EXPECT_TRUE(first_->hasFocus());
    EXPECT_FALSE(button_->isDown());
    // Once the field is mended, the next click acts.
    typeInto(first_, "\b\b\bgood");
    QTest::mouseClick(button_, Qt::LeftButton);
    EXPECT_EQ(log_, QStringList({"first finished", "first checked", "clicked"}));
}

TEST_F(LeaveCheckOnBareFields, AFieldNotWatchedIsNotChecked) {
    typeInto(third_, "bad");
    QTest::keyClick(third_, Qt::Key_Tab);
    EXPECT_EQ(log_, QStringList({"third finished"}));
    EXPECT_TRUE(button_->hasFocus());
}

TEST_F(LeaveCheckOnBareFields, LosingTheWindowIsNotLeavingTheField) {
    typeInto(first_, "bad");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    EXPECT_EQ(log_.filter(QRegularExpression("checked|message")), QStringList());
    EXPECT_TRUE(first_->hasFocus());
}

} // namespace
} // namespace tarven::test
