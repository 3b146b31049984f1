// Typing a designation in a size list: the size typed is picked, and no other.
#pragma once

#include "tarven/catalogue/designation.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <vector>

class QKeyEvent;
class QListWidget;

namespace tarven {

class TypedSizeTip;

class SizeTypeAhead {
public:
    // The list's entries, normalised once as it is filled.
    void filled(const QListWidget* list, SizeShape shape, const LineList& entries);

    // A key typed in a size list; true when it belongs to a designation. The
    // entry the text typed so far designates is picked; while it designates
    // none, or still several («63x»), the pick stays and a tip beside the list
    // says so until the next key. Asked before any other handling of the key.
    bool type(QListWidget* list, const QKeyEvent* key);

    // Any other key in a list or field: the tip of a text that designated no
    // size goes.
    void keyPressed();

private:
    struct Designations {
        SizeShape shape = SizeShape::Other;
        std::vector<DesignationKey> keys;
    };
    QHash<const QListWidget*, Designations> lists_;
    // What has been typed into a list, and when.
    QString typed_;
    const QListWidget* typedIn_ = nullptr;
    QElapsedTimer typedAt_;
    // Made on the first text that designates nothing, a child of the list's window.
    TypedSizeTip* tip_ = nullptr;
};

} // namespace tarven
