// The chakra music action and the PDF export of the product pages.

#include "chakramusic.h"
#include "chakraparam.h"
#include "chakraparams.h"
#include "chakrawidget.h"
#include "custommessageform.h"
#include "datafile.h"
#include "debuglogger.h"
#include "energywindow.h"
#include "ui_energywindow.h"
#include "utils.h"
#include "utilsgui.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextBrowser>

#include <array>
#include <memory>

void EnergyWindow::on_CreateMusicButton_clicked()
{
    if (!document())
        return;
    const ChakraParams *chakras = document()->chakraParams(false);
    if (!chakras->loaded() || chakras->chakras().size() < ChakraMusicParams::ChakraCount)
        return;
    const QString fileName
        = getSaveFileName(this, tr("Save music"),
                          sanitizeFileName(getDefaultSaveFileName(QStringLiteral("mp3"), tr("(music)"))),
                          tr("MP3 files (*.mp3)"));
    if (fileName.isEmpty())
        return;
    m_waiting->setTopText(m_chakra->onlyCenters() ? tr("Creating music based on of this center alignment")
                                                  : tr("Creating music based on of this chakra alignment"));
    m_waiting->setBottomText(QString());
    m_waiting->setVisible(true);
    // Lets the overlay paint before the work blocks the window.
    waitTime(500);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    std::array<ChakraMusicParams, ChakraMusicParams::ChakraCount> params;
    bool samples = true;
    for (int i = 0; i < ChakraMusicParams::ChakraCount; ++i) {
        const ChakraParam *chakra = chakras->chakras().at(i);
        params[i] = ChakraMusicParams::forChakra(i, chakra->value(), chakra->asymmetry());
        if (!QFile::exists(params[i].sampleFile)) {
            DebugLogger::Helper() << "Music file does not exist: " + params[i].sampleFile;
            samples = false;
            break;
        }
    }
    if (samples) {
        auto *music = new ChakraMusic(this);
        connect(music, &ChakraMusic::progress, this, [this](int percent) {
            m_waiting->setBottomText(QStringLiteral("%1%").arg(percent));
            QCoreApplication::processEvents();
        });
        music->generateMusic(params.data(), 5.0, 0.1, 240.0f, 360.0f, fileName, true);
        delete music;
    }
    m_waiting->setVisible(false);
    QGuiApplication::restoreOverrideCursor();
}

namespace {

void saveBrowserToPdf(QWidget *parent, const QString &name, QTextBrowser *browser)
{
    // The copy keeps the pictures fetched so far.
    std::unique_ptr<QTextDocument> copy(browser->document()->clone());
    saveToPDF(parent, name, copy.get());
}

} // namespace

void EnergyWindow::on_ProductsSaveAsPDFButton_clicked()
{
    saveBrowserToPdf(this, sanitizeFileName(getDefaultSaveFileName(QString(), tr("(products)"))), m_products);
}

void EnergyWindow::on_Products2SaveAsPDFButton_clicked()
{
    saveBrowserToPdf(this, sanitizeFileName(getDefaultSaveFileName(QString(), tr("(products)"))),
                     m_products2);
}
