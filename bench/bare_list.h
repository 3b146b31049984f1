// The working list's file read and split, in a plain model that makes a
// cell's text when it is painted: the least any window showing the list does.
#pragma once

#include "bench/bare_split.h"
#include "tarven/bill/bill_column.h"

#include <QAbstractTableModel>
#include <QString>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tarven::bench {

class BareList : public QAbstractTableModel {
public:
    explicit BareList(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        split_ = SplitIntoFields(bytes_);
    }
    int rowCount(const QModelIndex& = {}) const override {
        return static_cast<int>(split_.lines.size()) - 1;
    }
    int columnCount(const QModelIndex& = {}) const override {
        return static_cast<int>(BillColumnCount);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const std::size_t row = static_cast<std::size_t>(index.row());
        const std::size_t at = split_.lines[row] + static_cast<std::size_t>(index.column());
        if (role != Qt::DisplayRole || at >= split_.lines[row + 1])
            return {};
        const std::string_view field = split_.fields[at];
        return QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
    }

private:
    std::string bytes_;
    BareFields split_;
};

} // namespace tarven::bench
