// The vertebrae and teeth pages of the full-scan window.

#include "spineteethpage.h"

#include "datafile.h"
#include "energybalanceplot.h"
#include "energywindow.h"
#include "organ.h"
#include "organsparams.h"
#include "sebcontainerwidget.h"
#include "system.h"
#include "teethwidget.h"
#include "tooth.h"
#include "ui_energywindow.h"
#include "utils.h"
#include "vertebraswidget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int TeethMinimumWidth = 240;
// The spine's energy plot keeps room for its title, its rotated vertebra names and bars that can
// be told apart.
constexpr int SpinePlotMinimumHeight = 220;

void setupSpineTeethPlot(EnergyBalancePlot *plot)
{
    plot->showLegend(false);
    plot->setAlwaysShowXLabels(true);
    plot->setTitle(QCoreApplication::translate("common", "Energy") + QStringLiteral(", ")
                   + createEnergySuffix(false));
    plot->setXAxisTitle(QString());
    plot->setYAxisTitle(QString());
    plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QString escapedList(QStringList list)
{
    for (QString &entry : list)
        entry = entry.toHtmlEscaped();
    return list.join(QStringLiteral(", "));
}

} // namespace

SpineTeethPage::SpineTeethPage(EnergyWindow *host, Ui_EnergyWindow *form)
    : QObject(host)
    , m_host(host)
    , m_ui(form)
{
    m_vertebras = new VertebrasWidget(host);
    m_ui->VertebrasContainerLayout->addWidget(m_vertebras);
    // The organs of the whole spine run to many lines in a long language: they scroll in the room
    // the plot leaves them, so the plot is never squashed under them.
    auto *organs = new QScrollArea(m_ui->VertebrasInfoWidget);
    m_vertebrasOrgans = organs;
    organs->setObjectName(QStringLiteral("VertebrasOrgansScrollArea"));
    organs->setFrameShape(QFrame::NoFrame);
    organs->setWidgetResizable(true);
    organs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    organs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    delete m_ui->VertebrasInfoLayout->replaceWidget(m_ui->VertebrasOrgansLabel, organs);
    organs->setWidget(m_ui->VertebrasOrgansLabel);
    organs->viewport()->setAutoFillBackground(false);
    m_ui->VertebrasOrgansLabel->setAutoFillBackground(false);
    m_vertebrasBars = new SEBContainerWidget(false, m_ui->VertebrasInfoWidget);
    m_vertebrasBars->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_vertebrasBars->setVisibleAll(false);
    m_vertebrasBars->setVisibleWidget(1, true);
    m_vertebrasBars->setFixedHeight(m_vertebrasBars->getSuitableVertSize());
    m_ui->VertebrasInfoLayout->insertWidget(1, m_vertebrasBars);
    m_vertebrasPlot = new EnergyBalancePlot(host);
    setupSpineTeethPlot(m_vertebrasPlot);
    m_vertebrasPlot->setMinimumHeight(SpinePlotMinimumHeight);
    m_ui->VertebrasInfoLayout->insertWidget(2, m_vertebrasPlot, 1);
    // The zone legend is one row as wide as its words: under the spine and its values, across the
    // page, it never squeezes the column of values or is cut by it.
    m_ui->VertebrasInfoLayout->removeWidget(m_ui->TeethLegendLabel_2);
    m_ui->verticalLayout_2->addWidget(m_ui->TeethLegendLabel_2);

    m_teeth = new TeethWidget(host);
    m_ui->TeethContainerLayout->insertWidget(0, m_teeth);
    m_ui->TeethContainerLayout->setStretch(0, 2);
    m_ui->TeethContainerLayout->setStretch(1, 3);
    // The arches keep the width at which their numbers stand apart and every tooth can be hit; the
    // zone legend goes under both arches and values, across the page.
    m_teeth->setMinimumWidth(TeethMinimumWidth);
    m_ui->TeethInfoLayout->removeWidget(m_ui->TeethLegendLabel);
    m_ui->TeethVerticalLayout->addWidget(m_ui->TeethLegendLabel);
    m_teethPlot = new EnergyBalancePlot(host);
    setupSpineTeethPlot(m_teethPlot);
    m_ui->TeethInfoLayout->insertWidget(1, m_teethPlot);
}

QImage SpineTeethPage::spinePagePicture() const
{
    QWidget *page = m_ui->VertebrasWidget;
    QLabel *list = m_ui->VertebrasOrgansLabel;
    QLabel *legend = m_ui->TeethLegendLabel_2;
    // The page as it is laid out (a page not shown is laid out for the grab).
    const QPixmap grabbed = page->grab();
    const QSize pageSize = grabbed.size() / grabbed.devicePixelRatio();

    // The organ list's place on the page, and the list drawn whole at the width of that place.
    QScrollArea *organs = m_vertebrasOrgans;
    const QRect place(organs->mapTo(page, QPoint(0, 0)), organs->size());
    const QRect listShown = list->geometry();
    const int listHeight = std::max(list->heightForWidth(place.width()), list->sizeHint().height());
    // The scroll area sizes its list back to its view on every resize it sees, before the grab
    // would draw it: while drawn whole the list is not watched.
    list->removeEventFilter(organs);
    list->resize(place.width(), listHeight);
    const QPixmap wholeList = list->grab();
    list->setGeometry(listShown);
    list->installEventFilter(organs);
    const int more = std::max(0, listHeight - place.height());

    // The legend as one row under the page, at least as wide as the page.
    const QRect legendShown = legend->geometry();
    const QSize legendSize(std::max(pageSize.width(), legend->sizeHint().width()),
                           legend->sizeHint().height());
    const int space = 4;
    QImage picture(std::max(pageSize.width(), legendSize.width()),
                   pageSize.height() + more + space + legendSize.height(),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(page->palette().color(QPalette::Window));
    {
        QPainter painter(&picture);
        // What stands left and right of the list's column, and above the list, as it is; what
        // stands under the list moves down by what the list grows.
        const QRect column(place.left(), 0, place.width(), pageSize.height());
        const qreal ratio = grabbed.devicePixelRatio();
        const auto copy = [&](const QRect &from, int down) {
            painter.drawPixmap(
                QRectF(from.translated(0, down)), grabbed,
                QRectF(from.x() * ratio, from.y() * ratio, from.width() * ratio, from.height() * ratio));
        };
        copy(QRect(0, 0, column.left(), pageSize.height()), 0);
        copy(QRect(column.right() + 1, 0, pageSize.width() - column.right() - 1, pageSize.height()), 0);
        copy(QRect(column.left(), 0, column.width(), place.top()), 0);
        copy(QRect(column.left(), place.bottom() + 1, column.width(), pageSize.height() - place.bottom() - 1),
             more);
        painter.drawPixmap(QRect(place.topLeft(), QSize(place.width(), listHeight)), wholeList);
        legend->resize(legendSize);
        legend->render(&painter, QPoint(0, pageSize.height() + more + space), QRegion(),
                       QWidget::DrawChildren);
    }
    legend->setGeometry(legendShown);
    return picture;
}

const OrgansParams *SpineTeethPage::organs() const
{
    return m_host->document() ? m_host->document()->organsParams() : nullptr;
}

bool SpineTeethPage::loadSpine(bool female)
{
    const OrgansParams *params = organs();
    if (!params || !params->loaded()
        || !m_vertebras->load(params->vertebras(), params->midEnergyVertebras(), female))
        return false;
    QStringList labels;
    QVector<double> values;
    for (const System *vertebra : params->vertebras()) {
        labels << vertebra->name();
        values << vertebra->value();
    }
    m_vertebrasPlot->addValues(labels, values);
    m_vertebras->select(0);
    showVertebra(0);
    return true;
}

bool SpineTeethPage::loadTeeth()
{
    const OrgansParams *params = organs();
    if (!params || !params->loaded() || !m_teeth->load(params->teeths()))
        return false;
    QStringList labels;
    QVector<double> values;
    for (const Tooth *tooth : params->teeths()) {
        labels << QString::number(tooth->index());
        values << tooth->value();
    }
    m_teethPlot->addValues(labels, values);
    m_teeth->selectItem(0);
    return true;
}

QPixmap SpineTeethPage::spinePicture(const QSize &size, double scale) const
{
    const int selected = m_vertebras->selectedValue();
    m_vertebras->select(-1);
    const QPixmap picture = m_vertebras->getAsPicture(size, scale);
    m_vertebras->select(selected);
    return picture;
}

QPixmap SpineTeethPage::teethPicture(const QSize &size, double scale) const
{
    const int selected = m_teeth->selectedItem();
    m_teeth->selectItem(-1);
    const QPixmap picture = m_teeth->getAsPicture(size, scale);
    m_teeth->selectItem(selected);
    return picture;
}

void SpineTeethPage::showVertebra(int index)
{
    const OrgansParams *params = organs();
    if (!params || index < 0 || index > params->vertebras().size())
        return;
    m_vertebras->select(index);
    QString name;
    double energy = 0;
    double balance = 0;
    QStringList names;
    if (index >= 1) {
        const System *vertebra = params->vertebras().at(index - 1);
        name = vertebra->name();
        energy = vertebra->value();
        balance = vertebra->balance();
        names = params->organNamesForVertebras(index - 1);
    } else {
        name = m_ui->actionVertebras->text();
        energy = params->midEnergyVertebras();
        balance = params->midBalanceVertebras();
        for (const Organ *organ : params->getOrgansForSystems(params->vertebras()))
            names << organ->name();
    }
    m_ui->VertebrasOrgansLabel->setText(
        QStringLiteral("<span style=\"font-size: 16px; color: #0397d6\">%1</span>").arg(name.toHtmlEscaped())
        + QStringLiteral("<br><br><b>%1:</b> %2").arg(EnergyWindow::tr("Organs"), escapedList(names)));
    // A chosen vertebra's list, as another scan's, is read from its top: its name and "Organs:".
    m_vertebrasOrgans->verticalScrollBar()->setValue(0);
    m_vertebrasBars->reset();
    m_vertebrasBars->addValue(1, QString(), energy, QString(), QColor());
    m_vertebrasBars->addValue(2, QString(), balance, QString(), QColor());
    m_vertebrasBars->calcAll();
}

void SpineTeethPage::showTooth(int index)
{
    const OrgansParams *params = organs();
    if (!params || index < 0 || index >= params->teeths().size())
        return;
    const Tooth *tooth = params->teeths().at(index);
    QString text = QStringLiteral("<p style=\"font-size: 12px;\">");
    text += QStringLiteral("<span style=\"font-size: 16px; color: #0397d6\">%1 #%2 %3</span><br><br>")
                .arg(EnergyWindow::tr("Tooth"))
                .arg(tooth->index())
                .arg(tooth->name().toHtmlEscaped());
    text += QStringLiteral("<b>%1:</b> %2%3<br><br>")
                .arg(QCoreApplication::translate("common", "Energy"))
                .arg(tooth->value(), 0, 'f', 2)
                .arg(createEnergySuffix(true));
    text += escapedList(params->organNamesForTooth(index)) + QStringLiteral("<br><br>");
    text += escapedList(params->toothMeridianNames(index)) + QStringLiteral("<br><br>");
    text += escapedList(params->toothVertebraeNames(index));
    text += QStringLiteral("</p>");
    m_ui->TeethLabel->setText(text);
}
