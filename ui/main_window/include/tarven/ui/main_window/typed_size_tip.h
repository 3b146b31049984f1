// The tip beside a size list while the text typed designates no size.
#pragma once

#include <QString>
#include <QWidget>

class QListWidget;

namespace tarven {

// Looks and sits as the desktop's tool tip of «… — нет такого размера», but
// is made once and kept, and sized from the typed part alone: the tool tip
// lays its whole text out three times at every key to find its size, which
// costed more than the search itself. While shown, it goes as a tool tip
// does: on a click, the wheel, a change of focus or of the active window;
// keys are the type-ahead's to deal with.
class TypedSizeTip : public QWidget {
public:
    explicit TypedSizeTip(QWidget* window);

    // Shown below the list for the text typed; only what changed is redone.
    void showBelow(QListWidget* list, const QString& typed);
    const QString& text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPoint placed(QPoint below) const;

    QString text_;
    QString typed_;
    int margin_ = 0;
    qreal suffixWidth_ = 0;
};

} // namespace tarven
