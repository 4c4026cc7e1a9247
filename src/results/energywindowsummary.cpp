// The summary cards of the full-scan window.

#include "analysisparams.h"
#include "analysiszone.h"
#include "aurachakraspage.h"
#include "aurawidget.h"
#include "cardwidget.h"
#include "chakraparams.h"
#include "chakrawidget.h"
#include "colorcontrast.h"
#include "datafile.h"
#include "doshainformation.h"
#include "doshaswidget.h"
#include "drawingutils.h"
#include "energywindow.h"
#include "enneagramparams.h"
#include "experimentpropertymodel.h"
#include "hzonesbarwidget.h"
#include "lifestyleparams.h"
#include "organ.h"
#include "organsparams.h"
#include "personalitypage.h"
#include "programcolors.h"
#include "sebcontainerwidget.h"
#include "spineteethpage.h"
#include "summarycolors.h"
#include "thememanager.h"
#include "trackerwidget.h"
#include "ui_energywindow.h"
#include "utils.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// Swaps the one zone yellow for its dark variant and returns every other colour as it came. The
// comparison goes by rgb(), which leaves the alpha out.
QColor SummaryColors::cardColor(const QColor &color)
{
    return color.rgb() == ZoneColors::ZYellow.rgb() ? ZoneColors::ZDarkYellow : color;
}

// The yellow is replaced first and the result darkened after that: darker(150) divides the
// brightness by 1.5, so 240 becomes 160. The name returned goes straight into a font tag. The
// theme plays no part here, unlike in readableOn().
QString SummaryColors::textColor(const QColor &color)
{
    return cardColor(color).darker(150).name();
}

// On a light theme the colour is darkened step by step against the given background; on a dark one
// its lightness is raised to a fixed floor and the background is not looked at.
QColor SummaryColors::readableOn(const QColor &color, bool dark, const QColor &background)
{
    if (!dark) {
        // The pale zone colours (the green one above all) are hardly visible as text on a white
        // card: step the lightness down until the text reads well.
        const QColor hsl = color.toHsl();
        QColor text = color.toRgb();
        // A colour that already has the contrast comes back unchanged. Otherwise the loop ends at
        // the first step that reaches 4.5, or at lightness 0, which is black: from 10 it would go
        // to 6, 2 and 0.
        for (int lightness = hsl.lightness(); lightness > 0 && contrastRatio(text, background) < 4.5;) {
            lightness = qMax(0, lightness - 4);
            // Each step starts from the original hue and saturation, so rounding errors do not add
            // up. A grey has hue -1; the 0 used instead changes nothing at saturation 0.
            text = QColor::fromHsl(hsl.hue() < 0 ? 0 : hsl.hue(), hsl.saturation(), lightness).toRgb();
        }
        return text;
    }
    // The dark theme's window is almost black: a lightness of at least 70 % keeps the hue and
    // reads well on it.
    const QColor hsl = color.toHsl();
    // Lightness runs from 0 to 255, so 178 is about 70 %. A lightness of 120 is raised to 178, one
    // of 200 stays.
    const int lightness = qMax(hsl.lightness(), 178);
    return QColor::fromHsl(hsl.hue() < 0 ? 0 : hsl.hue(), hsl.saturation(), lightness).toRgb();
}

QColor SummaryColors::majorityColor(const QVector<QColor> &colors)
{
    // Ties keep the colour that reached the count first.
    QVector<QPair<QRgb, int>> counts;
    // The entries stand in the order in which the colours first appear, which the choice below
    // relies on. Alpha does not count, since rgb() leaves it out.
    for (const QColor &color : colors) {
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const QPair<QRgb, int> &entry) { return entry.first == color.rgb(); });
        if (it == counts.end())
            counts.append({ color.rgb(), 1 });
        else
            ++it->second;
    }
    // Only a strictly higher count takes over, so with equal counts the colour seen first wins:
    // red, green, green, red gives red.
    int best = -1;
    for (int i = 0; i < counts.size(); ++i)
        if (best < 0 || counts.at(i).second > counts.at(best).second)
            best = i;
    // A colour needs at least two votes. An empty list, a single colour or colours that all differ
    // give green.
    if (best < 0 || counts.at(best).second < 2)
        return ZoneColors::ZGreen;
    return cardColor(QColor::fromRgb(counts.at(best).first));
}

// Fits a picture into the small card size without distorting it, so one side may end up shorter
// than the card allows.
QPixmap EnergyWindow::cardPicture(const QPixmap &picture) const
{
    if (picture.isNull())
        return {};
    const qreal ratio = devicePixelRatioF();
    // The scaling works in device pixels and the ratio is set afterwards, which keeps the card
    // sharp on a dense screen: a side of 100 at ratio 2 is scaled to 200 pixels and shown as 100.
    QPixmap scaled
        = picture.scaled(m_smallPictureSize * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

// Besides being one step of updateSummary(), this can run alone when the view changes, so it
// checks the cards and the document itself.
void EnergyWindow::updateChakrasCard()
{
    // The card shows the chart as it is drawn now and names it as its tab does: chakras or
    // nervous centres, whichever view the user chose last.
    DataFile *file = dataFile;
    if (m_cards.size() <= 2)
        return;
    CardWidget *card = m_cards.at(2);
    // The title is set before the checks for a document and an offline scan, so the card follows
    // the chosen view even when there are no values to show.
    card->setTitle(m_auraChakras->chakrasName());
    if (!file || file->isOffline())
        return;
    card->setVisible(m_ui->actionChakras->isVisible());
    if (!m_ui->actionChakras->isVisible())
        return;
    // The chart is drawn at the large size and then reduced by cardPicture(), instead of being
    // laid out for the small one.
    card->setPixmap(cardPicture(
        m_auraChakras->chakra()->getAsPicture(m_largePictureSize, devicePixelRatioF(), false, false)));
    const double value = file->chakraParams(false)->midValue();
    card->setText(createEnergyText(value, false, true));
    card->setColor(SummaryColors::cardColor(getEnergyColor(value)));
}

// Fills the cards by their fixed index, 0 to 8, so all nine must have been created. Each card is
// shown only while its action is visible, and a hidden one is not refilled. Several values are
// read from the bars of other pages, not from the document, so those pages must have loaded the
// scan first.
void EnergyWindow::updateSummary()
{
    DataFile *file = dataFile;
    if (!file)
        return;
    const qreal ratio = devicePixelRatioF();
    // exists() is asked before instance(); without a theme manager the light colours apply.
    const bool dark = ThemeManager::exists() && ThemeManager::instance()->dark();
    const auto entry = [](const QString &color, const QString &body) {
        return QStringLiteral("<font color=\"%1\">%2</font>").arg(color, body);
    };

    // Lifestyle
    CardWidget *card = m_cards.at(0);
    card->setVisible(m_ui->actionLifestyle->isVisible());
    if (m_ui->actionLifestyle->isVisible()) {
        const LifestyleParams *lifestyle = file->lifestyleParams();
        QStringList entries;
        // The percentage is cut, not rounded: 66.9 is shown as 66.
        for (int j = 0; j < lifestyle->count(); ++j)
            entries << entry(
                SummaryColors::readableOn(lifestyle->color(j), dark, palette().color(QPalette::Window))
                    .name(),
                QStringLiteral("%1: %2%")
                    .arg(lifestyle->title(j))
                    .arg(static_cast<int>(lifestyle->value(j))));
        card->setText(entries.join(QStringLiteral("<br><br>")));
        const int status = lifestyle->fullStatus();
        card->setColor(status == 4 ? ZoneColors::ZRed
                                   : (status == 0 || status == 1 ? ProgramColors::PViolet
                                                                 : palette().color(QPalette::Mid)));
    }

    // Energy field
    card = m_cards.at(1);
    card->setVisible(m_ui->actionEnergy_field->isVisible());
    if (m_ui->actionEnergy_field->isVisible()) {
        const QPixmap front
            = cardPicture(m_auraChakras->aura()->getAuraImage(0, 1, true, true, false, ratio, PALETTE_NEW));
        // The aura picture can have transparent parts, so it is laid on the window's colour. The
        // new pixmap takes the same pixel size and ratio, so drawing at 0, 0 covers it exactly.
        QPixmap filled(front.size());
        filled.setDevicePixelRatio(front.devicePixelRatio());
        filled.fill(palette().color(QPalette::Window));
        {
            // The inner block ends the painter before the pixmap is handed to the card.
            QPainter painter(&filled);
            painter.drawPixmap(0, 0, front);
        }
        card->setPixmap(filled);
        const double energy = file->analysisParams(false)->energy();
        card->setText(createEnergyText(energy, false, true));
        card->setColor(SummaryColors::cardColor(getEnergyColor(energy)));
    }

    updateChakrasCard();

    // Analysis
    card = m_cards.at(3);
    card->setVisible(m_ui->actionAnalysis->isVisible());
    if (m_ui->actionAnalysis->isVisible()) {
        QStringList entries;
        QVector<QColor> colors;
        // The order here is the order of the lines on the card. The flag marks the bar whose value
        // gets the energy unit.
        const struct
        {
            HZonesBarWidget *bar;
            bool energy;
        } bars[] = { { m_analysisBars->stressBar(), false },
                     { m_analysisBars->energyBar(), true },
                     { m_analysisBars->resilienceBar(), false },
                     { m_analysisBars->energyReserveBar(), false } };
        for (const auto &b : bars) {
            // A bar that is absent, hidden or empty gives no line and has no vote in the card's
            // colour either.
            if (!b.bar || !m_analysisBars->isVisibleWidget(b.bar) || b.bar->getBarValuesCount() < 1)
                continue;
            const HZonesBarValue *value = b.bar->getBarValue(0);
            QString body = QStringLiteral("%1: %2").arg(b.bar->title()).arg(value->value, 0, 'f', 2);
            if (b.energy)
                body += createEnergySuffix(true);
            entries << entry(SummaryColors::textColor(value->color), body);
            // The bar's own colour is counted, not the darkened one of the text. Two of the bars
            // agreeing can be enough to colour the card.
            colors << value->color;
        }
        card->setText(entries.join(QStringLiteral("<br><br>")));
        card->setColor(SummaryColors::majorityColor(colors));
    }

    // Balance
    card = m_cards.at(4);
    card->setVisible(m_ui->actionBalance->isVisible());
    if (m_ui->actionBalance->isVisible()) {
        QVector<QPair<QString, double>> pairs;
        for (const Organ *organ : file->organsParams()->organsForSystem(-1))
            if (organ->isPair())
                pairs.append({ organ->name(), organ->balance() });
        // The lowest balances come first, and the card takes the first five. The sort is stable,
        // so organs with equal balance keep their order: 97, 82, 90, 82 becomes the two 82s as
        // they stood, then 90 and 97.
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const QPair<QString, double> &a, const QPair<QString, double> &b) {
                             return a.second < b.second;
                         });
        QStringList entries;
        for (int i = 0; i < pairs.size() && i < 5; ++i)
            entries << entry(
                SummaryColors::textColor(getBalanceColor(pairs.at(i).second)),
                QStringLiteral("%1: %2%").arg(pairs.at(i).first).arg(static_cast<int>(pairs.at(i).second)));
        card->setText(entries.join(QStringLiteral("<br><br>")));
        HZonesBarWidget *bar = m_analysisBars->organsDisbalanceDominationBar();
        if (bar && bar->getBarValuesCount() > 0) {
            const HZonesBarValue *value = bar->getBarValue(0);
            QColor color = value->color;
            // With two colours the value further from zero decides: -12 against 8 takes the first
            // colour. At equal distance the second one is used.
            if (value->color != value->color2)
                color = std::fabs(value->value) > std::fabs(value->value2) ? value->color : value->color2;
            card->setColor(SummaryColors::cardColor(color));
        }
    }

    // Enneagram
    card = m_cards.at(5);
    card->setVisible(m_ui->actionEnneagram->isVisible());
    if (m_ui->actionEnneagram->isVisible()) {
        const EnneagramParams *enneagram = file->enneagramParams();
        QStringList entries;
        // Values of zero or less are left out. Adding 0.5 before the cut rounds to the nearest
        // whole number: 12.4 gives 12, 12.5 gives 13.
        for (int j = 0; j < enneagram->count(); ++j)
            if (enneagram->value(j) > 0)
                entries << QStringLiteral("%1: %2%")
                               .arg(enneagram->title(j))
                               .arg(static_cast<int>(enneagram->value(j) + 0.5));
        card->setText(entries.join(QStringLiteral("<br>")));
    }

    // Doshas
    card = m_cards.at(6);
    card->setVisible(m_ui->actionDoshas->isVisible());
    if (m_ui->actionDoshas->isVisible()) {
        QStringList entries;
        QVector<QColor> colors;
        // The loop runs until getBar() returns null. An empty bar is skipped but j still advances,
        // so the bars stay in step with the entries of DoshaInformation.
        for (int j = 0; HZonesBarWidget *bar = m_personality->doshas()->getBar(j); ++j) {
            if (bar->getBarValuesCount() < 1)
                continue;
            const double v = bar->getBarValue(0)->value;
            const AnalysisZone *zone = bar->findZoneByValue(v);
            QColor color = bar->getBarValue(0)->color;
            // The colour is refined in steps: the bar's own, then that of the zone the value lies
            // in, then that of the zone's inner part if the value falls there.
            if (zone) {
                color = zone->zoneColor();
                const double width = zone->subZoneWidth();
                const double span = zone->max() - zone->min();
                // A zone without an inner part keeps its own colour, and one without extent must
                // not reach the division below.
                if (std::fabs(width) > 1e-12 && std::fabs(span) > 1e-12) {
                    // The position is a fraction of the zone. In a zone from 2 to 6 the value 5
                    // lies at 0.75; an inner part at 0.5 with width 0.25 ends exactly there, and
                    // since both ends count, its colour is used.
                    const double rel = (v - zone->min()) / span;
                    if (rel >= zone->subZonePos() && rel <= zone->subZonePos() + width)
                        color = zone->subZoneColor();
                }
            }
            const DoshaInfo *info = DoshaInformation::instance()->at(j);
            entries << entry(SummaryColors::textColor(color),
                             QStringLiteral("%1: %2%3")
                                 .arg(info ? info->name() : QString())
                                 .arg(v, 0, 'f', 2)
                                 .arg(createEnergySuffix(true)));
            colors << color;
        }
        card->setText(entries.join(QStringLiteral("<br><br>")));
        card->setColor(SummaryColors::majorityColor(colors));
    }

    const OrgansParams *organs = file->organsParams();
    // Vertebrae: the spine's selection is a value label; the picture is taken without it.
    card = m_cards.at(7);
    card->setVisible(m_ui->actionVertebras->isVisible());
    if (m_ui->actionVertebras->isVisible()) {
        card->setPixmap(cardPicture(m_spineTeeth->spinePicture(m_largePictureSize, ratio)));
        card->setText(createEnergyText(organs->midEnergyVertebras(), false, true));
        card->setColor(SummaryColors::cardColor(getEnergyColor(organs->midEnergyVertebras())));
    }

    // Teeth
    card = m_cards.at(8);
    card->setVisible(m_ui->actionTeeth->isVisible());
    if (m_ui->actionTeeth->isVisible()) {
        // The teeth are drawn at two thirds of the large width. Multiplying before dividing keeps
        // the whole-number result close: 400 gives 266.
        card->setPixmap(cardPicture(m_spineTeeth->teethPicture(
            QSize(m_largePictureSize.width() * 2 / 3, m_largePictureSize.height()), ratio)));
        card->setText(createEnergyText(organs->midEnergyTeeth(), false, true));
        card->setColor(SummaryColors::cardColor(getEnergyColor(organs->midEnergyTeeth())));
    }

    // Another scan of the person shown before (a scan just made, a note saved since) is read
    // again: the card's scans may have changed. The same scan again asks nothing.
    const bool sameCard = m_energyTracker->model()->cardId() == file->cardId();
    const bool otherScan = file->expId() != m_trackedExpId;
    m_trackedExpId = file->expId();
    for (TrackerWidget *tracker : { m_energyTracker, m_stressTracker }) {
        if (sameCard && otherScan)
            tracker->model()->sync();
        else
            tracker->setCardId(file->cardId());
    }
}
