#include "auradetailswidget.h"

#include "fingerpanel.h"
#include "fingerparam.h"
#include "fingersector.h"
#include "utils.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

AuraDetailsWidget::AuraDetailsWidget(QWidget *parent)
    : QWidget(parent)
    , m_headline(new QLabel(this))
    , m_title(new QLabel(this))
    , m_area(new QLabel(this))
    , m_energy(new QLabel(this))
    , m_intensity(new QLabel(this))
    , m_panel(new FingerPanel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *caption = new QLabel(tr("Energy View Details"), this);
    caption->setProperty("class", "panellabel");
    layout->addWidget(caption);

    auto *row = new QWidget(this);
    row->setProperty("class", "panelwidget");
    auto *rowLayout = new QHBoxLayout(row);
    auto *fingerBox = new QWidget(row);
    fingerBox->setMinimumSize(150, 120);
    fingerBox->setMaximumSize(150, 120);
    auto *fingerLayout = new QVBoxLayout(fingerBox);
    fingerLayout->setSpacing(0);
    fingerLayout->setContentsMargins(0, 0, 0, 0);
    fingerLayout->addWidget(m_panel);
    rowLayout->addWidget(fingerBox);

    auto *texts = new QWidget(row);
    texts->setMaximumHeight(120);
    auto *textsLayout = new QVBoxLayout(texts);
    textsLayout->setContentsMargins(0, 0, 0, 0);
    m_title->setProperty("class", "title");
    m_headline->setProperty("class", "headline");
    // Sector names come from the scan file: text, never markup.
    m_title->setTextFormat(Qt::PlainText);
    m_headline->setTextFormat(Qt::PlainText);
    textsLayout->addWidget(m_title);
    textsLayout->addWidget(m_headline);
    auto *figures = new QWidget(texts);
    figures->setObjectName(QStringLiteral("AuraFingerParamsWidget"));
    auto *grid = new QGridLayout(figures);
    grid->setSpacing(4);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(tr("Area"), figures), 0, 0);
    grid->addWidget(m_area, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("%1,%2").arg(tr("Energy"), createEnergySuffix(true)), figures),
                    1, 0);
    grid->addWidget(m_energy, 1, 1);
    grid->addWidget(new QLabel(tr("Average glow intensity"), figures), 2, 0);
    grid->addWidget(m_intensity, 2, 1);
    grid->setColumnStretch(0, 30);
    grid->setColumnStretch(1, 70);
    textsLayout->addWidget(figures);
    rowLayout->addWidget(texts);
    layout->addWidget(row);
}

void AuraDetailsWidget::clearAll()
{
    m_headline->clear();
    m_title->clear();
    m_area->clear();
    m_energy->clear();
    m_intensity->clear();
    m_panel->setText(tr("Hover over each energy view image to select an organ or system to view."));
    m_panel->setShowFingerName(false);
}

void AuraDetailsWidget::showFingerSector(const FingerParam *param, int sector)
{
    // A scan whose finger results lack this finger has nothing to show.
    if (!param)
        return;
    m_panel->load(param);
    m_panel->setShowFingerName(true);
    if (sector != -1) {
        m_panel->setSelectedSector(-1);
        m_panel->setSelectedSector(sector);
        if (sector >= 0 && sector < param->sectors().size()) {
            const FingerSector *record = param->sectors().at(sector);
            m_title->setText(record->name());
            m_area->setText(QString::number(record->area()));
            m_energy->setText(QString::number(record->energyI(), 'f', 2));
            m_intensity->setText(QString::number(record->midIntensity(), 'f', 2));
        }
    }
    m_headline->setText(param->name());
}
