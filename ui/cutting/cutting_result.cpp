/*
 * Turns a group and its solve outcome into the title and the one-line summary shown to the user.
 * GroupSummary returns the error's own text when there is no plan, and otherwise joins the bars to
 * buy, scrap, masses and gap into one sentence.
 */
#include "tarven/ui/cutting/cutting_result.h"

#include "tarven/cut/plan_text.h"

#include <QStringList>
#include <cmath>

namespace tarven {

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString Kilograms(const Decimal& kilograms) {
    return QString::fromStdU16String(kilograms.FixedText(3, u',')) + QStringLiteral(" кг");
}

} // namespace

QString GroupTitle(const cut::ListGroup& group) {
    QString title = QString::fromStdU16String(group.product);
    if (!group.size.empty())
        title += QLatin1Char(' ') + QString::fromStdU16String(group.size);
    if (!group.steelGrade.empty())
        title += QStringLiteral(", ") + QString::fromStdU16String(group.steelGrade);
    return title;
}

QString GroupSummary(const GroupPlan& plan) {
    if (const auto* error = std::get_if<cut::CutError>(&plan.outcome))
        return Text(error->text);
    const cut::Plan& cutting = std::get<cut::Plan>(plan.outcome);
    QStringList buy;
    for (std::size_t s = 0; s < plan.settings.stocks.size(); ++s) {
        // Counts are matched to stocks by index, so barsPerStock must follow the order of
        // settings.stocks. Lengths the plan does not use are left out.
        if (cutting.barsPerStock[s] > 0)
            buy << QStringLiteral("%1 по %2 мм")
                       .arg(Text(cut::BarsText(cutting.barsPerStock[s])),
                            Text(cut::LengthText(plan.settings.stocks[s].length, 0)));
    }
    // Scrap is passed as whole tenths of a percent: 4.26 becomes 43.
    return QStringLiteral("Купить %1; отход %2 %; масса закупки %3, деталей %4; %5")
        .arg(buy.join(QStringLiteral(", ")),
             Text(cut::LengthText(std::llround(cutting.scrapPercent * 10), 1)),
             Kilograms(plan.purchaseKilograms), Kilograms(plan.group.netKilograms),
             Text(cut::GapText(cutting, {})));
}

} // namespace tarven
