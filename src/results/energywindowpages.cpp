// What the pages of the full-scan window do when the user works with them.

#include "aurachakraspage.h"
#include "auradetailswidget.h"
#include "aurawidget.h"
#include "chakrawidget.h"
#include "datafile.h"
#include "diagramspage.h"
#include "dialogseam.h"
#include "directionisolates.h"
#include "energywindow.h"
#include "enneagramparams.h"
#include "fingerparams.h"
#include "hzonesbarwidget.h"
#include "lifestyleparams.h"
#include "lifestylewidget.h"
#include "linkopener.h"
#include "organ.h"
#include "organsparams.h"
#include "personalitypage.h"
#include "picturestrings.h"
#include "programcolors.h"
#include "quickinfowidget.h"
#include "sebcontainerwidget.h"
#include "spheredialog.h"
#include "spineteethpage.h"
#include "system.h"
#include "tooth.h"
#include "ui_energywindow.h"
#include "utils.h"

#include <QDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

// Passes the user's actions on to the objects that can answer them. A click on a vertebra, tooth,
// sphere or enneagram type goes to its page object as an index, while clicks on the diagram and
// the aura end in viewFinger(). A finished download fills the products page or puts an error
// there, provided it belongs to the scan in dataFile. The card buttons share one quick information
// window, and the share methods hand back a name and a picture encoded as a string.
void EnergyWindow::clickedOnVertebrasNote(int index)
{
    m_spineTeeth->showVertebra(index);
}

void EnergyWindow::toothSelected(int index)
{
    m_spineTeeth->showTooth(index);
}

void EnergyWindow::clickedOnLifeStyle(int index)
{
    m_personality->showSphere(index);
}

void EnergyWindow::clickedOnEnneagram(int index)
{
    m_personality->showEnneagramType(index);
}

void EnergyWindow::onClickOnDiagram(QString, double, FingerType::Type finger, int sector)
{
    viewFinger(finger, sector);
}

// A sector of -1 stands for a click that hit no sector, and no finger is opened for it.
void EnergyWindow::clickedOnAuraSector(FingerType::Type finger, int sector)
{
    if (sector != -1)
        viewFinger(finger, sector);
}

// Unlike a click, a changed selection opens no window, and -1 is passed on too.
void EnergyWindow::currentAuraSelectionChanged(FingerType::Type finger, int sector)
{
    m_auraChakras->showAuraSector(finger, sector);
}

void EnergyWindow::updateDiagramLayout(bool showArea)
{
    m_diagrams->showArea(showArea);
}

// The text and the bars trade places: checked gives the text a maximum of 2000 and the bars' area
// 150, unchecked gives 150 and 2000.
void EnergyWindow::expandAnalysisTextButtonClicked(bool checked)
{
    m_expandButton->setText(checked ? tr("Collapse") : tr("Expand"));
    m_ui->AnalysisRecommendationsText->setMaximumHeight(checked ? 2000 : 150);
    // The height is set on the grandparent of the bars. Either parent may be null, and then only
    // the text changes.
    if (QWidget *area
        = m_analysisBars->parentWidget() ? m_analysisBars->parentWidget()->parentWidget() : nullptr)
        area->setMaximumHeight(checked ? 150 : 2000);
}

void EnergyWindow::reportDownloadFinished(int id, bool iserror, const QString &errorstring)
{
    // The download source serves every window and list: only the shown scan's report counts.
    if (!dataFile || id != dataFile->expId())
        return;
    if (!iserror) {
        // The finished download is read from the cache file, the same way as a report that was
        // there from the start.
        loadReportContent(id);
        return;
    }
    // Transport errors name the request address, whose query holds the login: never show it.
    QString text = errorstring;
    static const QRegularExpression addresses(QStringLiteral("\\b[a-zA-Z][a-zA-Z0-9+.-]*://\\S*"));
    // The pattern takes a scheme, the "://" and everything up to the next white space, query
    // included. This has to be done before the text reaches the page.
    text.replace(addresses, tr("the server"));
    showErrorInReport(tr("Download failed: %1").arg(text));
}

void EnergyWindow::showErrorInReport(const QString &text)
{
    // Escaping makes a "<" in the message appear as a character instead of starting a tag. Both
    // values go into one arg() call, so a "%1" inside the message is not taken for a placeholder.
    m_products->setHtml(QStringLiteral("<p style=\"font-size: 14pt; color: %1; text-align: center;\">%2</p>")
                            .arg(ProgramColors::PRed.name(), text.toHtmlEscaped()));
}

void EnergyWindow::showQuickInfo(QWidget *over, const QString &content)
{
    // Closes earlier information windows, also those parented to a page, because findChildren()
    // searches all levels below this window.
    for (QuickInfoWidget *open : findChildren<QuickInfoWidget *>())
        open->close();
    auto *info = new QuickInfoWidget(over ? over : this);
    info->setWindowTitle(tr("Information"));
    // Right to left the energy unit's scale and the value ranges ("[2.0 &gt; 3.0]", "[20 - 40%]")
    // keep their order.
    static const QRegularExpression ranges(QStringLiteral("\\[(?:[0-9.]|&lt;|&gt;)[^\\[\\]]*\\]"));
    // The pattern works on HTML, so it looks for escaped angle brackets. "[20 - 40%]" starts with
    // a digit and is isolated, whereas "[note]" starts with a letter and is left as it is.
    info->setContent(DirectionIsolates::ltrMatches(isolateEnergyScale(content), ranges), true);
    info->show();
    info->raise();
    info->activateWindow();
    m_quickInfo = info;
}

void EnergyWindow::lifestyleCardInfoClicked()
{
    showQuickInfo(m_ui->SummaryTab, tr(""));
}

void EnergyWindow::energyFieldCardInfoClicked()
{
    showQuickInfo(m_ui->SummaryTab, tr(""));
}

void EnergyWindow::chakrasCardInfoClicked()
{
    showQuickInfo(m_ui->SummaryTab, tr(""));
}

void EnergyWindow::analysisCardInfoClicked()
{
    showQuickInfo(m_ui->SummaryTab, tr(""));
}

void EnergyWindow::balanceCardInfoClicked()
{
    showQuickInfo(m_ui->SummaryTab, tr(""));
}

void EnergyWindow::doshasCardInfoClicked()
{
    showQuickInfo(m_ui->SummaryTab, tr(""));
}

void EnergyWindow::vertebrasCardInfoClicked()
{
    showQuickInfo(m_ui->SummaryTab, tr(""));
}

void EnergyWindow::enneagramCardInfoClicked()
{
    showQuickInfo(m_ui->SummaryTab, tr(""));
}

void EnergyWindow::teethCardInfoClicked()
{
    showQuickInfo(m_ui->SummaryTab, tr(""));
}

// The three arguments are results: text is emptied, and the name ends with the action's label, so
// "Chakras" gives "(chakras)".
void EnergyWindow::getChakraShareContent(QString &name, QString &picture, QString &text)
{
    text.clear();
    picture = savePixmapToString(m_auraChakras->chakra()->getAsPicture(QSize(-1, -1), 1.0, false, false),
                                 "PNG", -1);
    m_auraChakras->chakra()->setFocus();
    // The user chose to share this scan: its title names the person, as its saved files do.
    name = getDefaultSaveFileName(
        QString(), QStringLiteral("(") + m_ui->actionChakras->text().toLower() + QStringLiteral(")"));
}

void EnergyWindow::getAuraShareContent(QString &name, QString &picture, QString &text)
{
    text.clear();
    picture = savePixmapToString(m_auraChakras->aura()->getAsPicture(QSize(-1, -1), false, 1.0, false, false,
                                                                     m_auraChakras->aura()->imagePalette()),
                                 "PNG", -1);
    name = getDefaultSaveFileName(QString(), tr("(energy field)"));
}

void EnergyWindow::getAnalysisShareContent(QString &name, QString &picture, QString &text)
{
    text.clear();
    picture = savePixmapToString(m_analysisBars->getAsPicture(QSize(-1, -1), 1.0, false), "PNG", -1);
    // Uses the page header for the name, as the saved analysis pictures do, so both carry the same
    // suffix.
    name = getDefaultSaveFileName(
        QString(), QStringLiteral("(") + m_ui->AnalysisHeaderLabel->text().toLower() + QStringLiteral(")"));
}

void EnergyWindow::openUrl(const QUrl &url) const
{
    LinkOpener::open(url);
}
