// The plans of the groups drawn one under another, as tall as they need.
#pragma once

#include "tarven/ui/cutting/cutting_result.h"

#include <QWidget>
#include <vector>

namespace tarven {

class CuttingPlanView final : public QWidget {
    Q_OBJECT

public:
    explicit CuttingPlanView(QWidget* parent = nullptr);

    void setPlans(const std::vector<GroupPlan>* plans);
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const std::vector<GroupPlan>* plans_ = nullptr;
};

} // namespace tarven
