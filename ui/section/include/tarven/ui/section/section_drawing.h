// The section drawn to scale with the letters of its dimensions, as its standard's drawing
// names them.
#pragma once

#include "tarven/catalogue/size_data.h"

#include <QWidget>
#include <vector>

namespace tarven {

class SectionDrawing final : public QWidget {
public:
    explicit SectionDrawing(QWidget* parent = nullptr);

    // The outline follows from the dimensions' letters; `channel` tells a
    // channel from an I-beam of the same letters, `sloped` their sloped flanges.
    void setSection(std::vector<NamedValue> dimensions, bool channel, bool sloped);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<NamedValue> dimensions_;
    bool channel_ = false;
    bool sloped_ = false;
};

} // namespace tarven
