// The editor of the steel grade in the list: any text, with the shipped grades offered.
#pragma once

#include <QStringList>
#include <QStyledItemDelegate>
#include <filesystem>

namespace tarven {

// The grades of the data tree; none when its file cannot be read, for a
// grade is any text and the list only a help in typing one.
QStringList ReadSteelGrades(const std::filesystem::path& programDir);

class GradeDelegate final : public QStyledItemDelegate {
public:
    GradeDelegate(QStringList grades, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    QStringList grades_;
};

} // namespace tarven
