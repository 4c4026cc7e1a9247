#include "balancewidget.h"

#include "datafile.h"
#include "drawingutils.h"
#include "energybalanceplot.h"
#include "organ.h"
#include "organsparams.h"
#include "system.h"
#include "thememanager.h"
#include "utilsgui.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The legend entry as the label shows it: the label wraps only between entries, so no line break
// parts a number from its organ or an organ's name. Blanks become no-break spaces, a word joiner
// follows dashes and slashes and stands between ideographs, where lines may otherwise break.
QString balanceUnbrokenEntry(const QString &entry)
{
    const auto ideograph = [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Han || script == QChar::Script_Hiragana
            || script == QChar::Script_Katakana || script == QChar::Script_Hangul;
    };
    const QChar joiner(0x2060);
    QString shown;
    for (int i = 0; i < entry.size(); ++i) {
        const QChar c = entry.at(i);
        shown += c == QLatin1Char(' ') ? QChar(QChar::Nbsp) : c;
        if (i + 1 == entry.size())
            break;
        const QChar next = entry.at(i + 1);
        const bool dash
            = c == QLatin1Char('-') || c == QLatin1Char('/') || c.category() == QChar::Punctuation_Dash;
        if (dash || ideograph(c) || ideograph(next))
            shown += joiner;
    }
    return shown;
}

} // namespace

BalanceWidget::BalanceWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_plot = new EnergyBalancePlot(this);
    m_plot->showLegend(true);
    // The organ list below names the bars by their numbers: a number too wide for its bar stands
    // upright rather than being left out.
    m_plot->setAlwaysShowXLabels(true);
    column->addWidget(m_plot);

    auto *row = new QHBoxLayout;
    row->addStretch();
    m_systems = new QComboBox(this);
    m_systems->setMinimumWidth(200);
    m_systems->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_systems);
    row->addStretch();
    column->addLayout(row);
    connect(m_systems, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BalanceWidget::currentIndexChanged);

    m_legend = new QLabel(this);
    // Organ names come from the scan file: text, never markup.
    m_legend->setTextFormat(Qt::PlainText);
    m_legend->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_legend->setAlignment(Qt::AlignCenter);
    m_legend->setWordWrap(true);
    column->addWidget(m_legend);
}

void BalanceWidget::load(const DataFile *file, bool resetSelection)
{
    m_organs = file ? file->organsParams() : nullptr;
    if (!m_organs || !m_organs->loaded())
        return;
    int select = resetSelection ? 0 : m_systems->currentIndex();
    if (select < 0)
        select = 0;
    QStringList entries { tr("All systems") };
    for (const System *system : m_organs->systems())
        entries << system->name();
    const QSignalBlocker blocker(m_systems);
    m_systems->clear();
    m_systems->addItems(entries);
    m_systems->setCurrentIndex(qMin(select, entries.size() - 1));
    currentIndexChanged(m_systems->currentIndex());
}

void BalanceWidget::setCurrentIndex(int index)
{
    m_systems->setCurrentIndex(index);
}

QString BalanceWidget::getCurrentSystem() const
{
    return m_systems->currentText();
}

void BalanceWidget::currentIndexChanged(int index)
{
    if (index < 0 || !m_organs)
        return;
    const QVector<const Organ *> organs = m_organs->organsForSystem(index - 1);
    m_legend->clear();
    m_legendText.clear();
    QStringList labels;
    QStringList legend;
    QStringList shown;
    QVector<EnergyBalanceValue> values;
    for (const Organ *organ : organs) {
        if (!organ->isPair())
            continue;
        const int n = labels.size() + 1;
        labels << QString::number(n);
        legend << QStringLiteral("%1. %2").arg(n).arg(organ->name());
        shown << balanceUnbrokenEntry(legend.constLast());
        values.append({ organ->leftValue(), organ->rightValue(), organ->balance() });
    }
    m_legendText = legend.join(QStringLiteral("  "));
    m_legend->setText(shown.join(QStringLiteral("  ")));
    m_plot->addLRValues(labels, values);
}

QString BalanceWidget::getAllOrgansLegend()
{
    const int remembered = m_systems->currentIndex();
    setCurrentIndex(0);
    currentIndexChanged(0);
    const QString text = m_legendText;
    setCurrentIndex(remembered);
    currentIndexChanged(remembered);
    return text;
}

QPixmap BalanceWidget::getAsPixmap(QSize size, double scale, bool allSystems, bool withLegend)
{
    const int remembered = m_systems->currentIndex();
    if (allSystems) {
        setCurrentIndex(0);
        currentIndexChanged(0);
    }
    QVector<QPixmap> parts;
    QPixmap plot = m_plot->getAsPicture(size, scale);
    plot.setDevicePixelRatio(1);
    parts << plot;
    if (withLegend) {
        // The legend as the label shows it, in the light theme's text colour whatever the screen
        // shows: the dark theme's light grey text was near invisible on the white picture.
        QPixmap legend = grabLabel(m_legend, qRound(plot.width() / scale), scale,
                                   ThemeManager::paletteFor(m_legend, false).color(QPalette::Text));
        legend.setDevicePixelRatio(1);
        parts << legend;
    }
    if (allSystems) {
        setCurrentIndex(remembered);
        currentIndexChanged(remembered);
    }
    QPixmap joined = joinPixmaps(parts, true, 0, Qt::white, Qt::AlignLeft | Qt::AlignTop);
    joined.setDevicePixelRatio(scale);
    return joined;
}

bool BalanceWidget::saveAsPicture(const QString &fileName, bool allSystems)
{
    return getAsPixmap(QSize(-1, -1), 1.0, allSystems, true).save(fileName, "PNG");
}
