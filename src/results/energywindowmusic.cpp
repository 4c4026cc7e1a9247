// The chakra music action and the PDF export of the product pages.

#include "aurachakraspage.h"
#include "chakramusic.h"
#include "chakramusicjob.h"
#include "chakraparam.h"
#include "chakraparams.h"
#include "chakrawidget.h"
#include "custommessageform.h"
#include "datafile.h"
#include "debuglogger.h"
#include "dialogseam.h"
#include "energywindow.h"
#include "exttextbrowser.h"
#include "outsidetext.h"
#include "ui_energywindow.h"
#include "utils.h"
#include "utilsgui.h"

#include <QFile>
#include <QMap>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <memory>

void EnergyWindow::on_CreateMusicButton_clicked()
{
    // One piece of music at a time; the button is disabled meanwhile, this guards queued clicks.
    if (m_musicJob || !dataFile)
        return;
    const ChakraParams *chakras = dataFile->chakraParams(false);
    if (!chakras->loaded() || chakras->chakras().size() < ChakraMusicParams::ChakraCount)
        return;
    const QString fileName
        = getSaveFileName(this, tr("Save music"),
                          sanitizeFileName(getDefaultSaveFileName(QStringLiteral("mp3"), tr("(music)"))),
                          tr("MP3 files (*.mp3)"));
    if (fileName.isEmpty())
        return;

    ChakraMusicJob::Params params;
    for (int i = 0; i < ChakraMusicParams::ChakraCount; ++i) {
        const ChakraParam *chakra = chakras->chakras().at(i);
        params[size_t(i)] = ChakraMusicParams::forChakra(i, chakra->value(), chakra->asymmetry());
        if (!QFile::exists(params[size_t(i)].sampleFile)) {
            DebugLogger::Helper() << "Music file does not exist: " + params[size_t(i)].sampleFile;
            return;
        }
    }

    m_auraChakras->waiting()->setTopText(m_auraChakras->chakra()->onlyCenters()
                                             ? tr("Creating music based on of this center alignment")
                                             : tr("Creating music based on of this chakra alignment"));
    // No percentage until the generator reports its first one.
    m_auraChakras->waiting()->setBottomText(QString());
    m_auraChakras->waiting()->setVisible(true);
    m_ui->CreateMusicButton->setEnabled(false);
    setCursor(Qt::BusyCursor);

    // The music is made on a thread of its own; the window stays live and shows the progress.
    auto *job = new ChakraMusicJob(params, 5.0, 0.1, 240.0f, 360.0f, fileName, true, this);
    m_musicJob = job;
    connect(job, &ChakraMusicJob::progress, this, [this, job](int percent) {
        if (job == m_musicJob)
            m_auraChakras->waiting()->setBottomText(QStringLiteral("%1%").arg(percent));
    });
    connect(job, &ChakraMusicJob::finished, this,
            [this, job](bool written, const QString &error) { musicFinished(job, written, error); });
    job->start();
}

void EnergyWindow::releaseMusicJob()
{
    if (!m_musicJob)
        return;
    m_musicJob = nullptr;
    m_auraChakras->waiting()->setVisible(false);
    unsetCursor();
}

void EnergyWindow::musicFinished(ChakraMusicJob *job, bool written, const QString &error)
{
    Q_UNUSED(written)
    job->deleteLater();
    if (job == m_musicJob) {
        m_musicJob = nullptr;
        m_auraChakras->waiting()->setVisible(false);
        m_ui->CreateMusicButton->setEnabled(true);
        unsetCursor();
    }
    if (!error.isEmpty())
        DialogSeam::warning(this, ChakraMusic::tr("Application"), plainForAutoText(error)); // names a file
}

namespace {

void saveBrowserToPdf(QWidget *parent, const QString &name, QTextBrowser *browser)
{
    // Printing lays the document out on the page, so a copy is printed and the page on screen
    // keeps its layout. The copy holds the pictures the page shows, those the browser answered
    // from its cache included (a plain copy drops them), and asks the page's own document, and
    // so the browser, for anything else: it never reads a file by itself.
    QTextDocument *shown = browser->document();
    std::unique_ptr<QTextDocument> copy(shown->clone(shown));
    if (auto *products = qobject_cast<ExtTextBrowser *>(browser)) {
        const QMap<QUrl, QVariant> pictures = products->getImageResources();
        for (auto it = pictures.constBegin(); it != pictures.constEnd(); ++it)
            copy->addResource(QTextDocument::ImageResource, it.key(), it.value());
    }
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
