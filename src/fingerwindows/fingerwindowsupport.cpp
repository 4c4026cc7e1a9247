#include "fingerwindowsupport.h"

#include "appconfig.h"
#include "baseoutfile.h"
#include "calcparams.h"
#include "csvfile.h"
#include "dialogseam.h"
#include "excelfile.h"
#include "fingerpanel.h"
#include "fingerparam.h"
#include "fingerpropertylist.h"
#include "utilsgui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include <cstring>
#include <memory>

static void initFingerWindowsQrc()
{
    // Q_INIT_RESOURCE must stand outside any namespace.
    Q_INIT_RESOURCE(fingerwindows);
}

namespace FingerWindows {

namespace {

FingerExportChooser &installedFingerExportChooser()
{
    static FingerExportChooser chooser;
    return chooser;
}

void appendSectors(TSectorSet &target, const QVector<FingerSector *> &sectors)
{
    target.clear();
    for (const FingerSector *source : sectors) {
        Sector sector;
        sector.StartAngle = source->startAngle();
        sector.EndAngle = source->endAngle();
        const QByteArray name = source->name().toUtf8();
        std::strncpy(sector.Name, name.constData(), sizeof sector.Name - 1);
        sector.Name[sizeof sector.Name - 1] = '\0';
        target.append(sector);
    }
}

QString tr(const char *text)
{
    return QCoreApplication::translate("FingerWindows", text);
}

} // namespace

void initResources()
{
    static const bool done = [] {
        initFingerWindowsQrc();
        return true;
    }();
    Q_UNUSED(done)
}

void loadFingerRecord(FingerPanel *panel, const FingerParam *record)
{
    if (!panel)
        return;
    panel->load(record);
    if (!record)
        return;
    if (!record->picture().isNull())
        panel->setPicture(record->picture(), record->spectrum()->spectrum(), false, false);
    // The analysis overlays: outer contour, fitted ellipse and both sector sets.
    auto analysis = std::make_unique<CalcParams>(int(record->finger()));
    const QVector<QPoint> outer = record->contour()->outerPoints();
    const int points = std::min(int(outer.size()), CalcParams::ContourPoints);
    for (int i = 0; i < points; ++i) {
        analysis->contour[i].outerX = outer.at(i).x();
        analysis->contour[i].outerY = outer.at(i).y();
    }
    analysis->CountourSize = points;
    analysis->CX = record->ellipse()->cx();
    analysis->CY = record->ellipse()->cy();
    analysis->AxisA = record->ellipse()->axisA();
    analysis->AxisB = record->ellipse()->axisB();
    analysis->Theta = record->ellipse()->theta();
    appendSectors(analysis->sectors, record->sectors());
    appendSectors(analysis->statSectors, record->statSectors());
    panel->loadAnalysis(*analysis);
}

void loadPanelState(FingerPanel *panel, const QString &group)
{
    if (!panel)
        return;
    AppConfig *config = AppConfig::instance();
    const QString prefix = group + QLatin1Char('/');
    panel->setShowSectors(config->boolValue(prefix + QStringLiteral("showSectors"), true));
    panel->setShowContours(config->boolValue(prefix + QStringLiteral("showContours"), false));
    panel->setShowEllipse(config->boolValue(prefix + QStringLiteral("showEllipse"), false));
    const int palette
        = config->intValue(prefix + QStringLiteral("showImagePalette"), FingerPanel::EnergyPalette);
    panel->setShowImagePalette(palette >= FingerPanel::GrayPalette && palette <= FingerPanel::ContrastPalette
                                   ? palette
                                   : int(FingerPanel::EnergyPalette));
}

void savePanelState(const FingerPanel *panel, const QString &group)
{
    if (!panel)
        return;
    AppConfig *config = AppConfig::instance();
    const QString prefix = group + QLatin1Char('/');
    config->setValue(prefix + QStringLiteral("showSectors"), panel->showSectors());
    config->setValue(prefix + QStringLiteral("showContours"), panel->showContours());
    config->setValue(prefix + QStringLiteral("showEllipse"), panel->showEllipse());
    config->setValue(prefix + QStringLiteral("showImagePalette"), panel->showImagePalette());
}

const QVector<FingerProperty *> &fingerProperties()
{
    FingerPropertyList *list = FingerPropertyList::instance();
    if (list->items().isEmpty())
        list->loadItems();
    return list->items();
}

void reportWriteFailure(QWidget *parent, const QString &path, const QString &reason)
{
    QString text = tr("Could not write the file %1.").arg(QDir::toNativeSeparators(path));
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    DialogSeam::warning(parent, tr("Save"), text);
}

bool savePicture(QWidget *parent, const QPixmap &picture, const QString &path)
{
    if (picture.isNull())
        return true;
    if (picture.save(path, "PNG"))
        return true;
    reportWriteFailure(parent, path);
    return false;
}

QSharedPointer<BaseOutFile> openExportFile(QWidget *parent, const QString &defaultName, QString *path)
{
    const OutFileChoice choice = chooseOutFile(parent, defaultName);
    if (path)
        *path = choice.path;
    if (choice.path.isEmpty())
        return {};
    QSharedPointer<BaseOutFile> file;
    if (choice.excel)
        file.reset(new ExcelFile(nullptr));
    else
        file.reset(new CSVFile(nullptr));
    if (!file->open(choice.path)) {
        reportWriteFailure(parent, choice.path, file->errorString());
        return {};
    }
    return file;
}

bool finishOutFile(QWidget *parent, BaseOutFile &file, const QString &path)
{
    if (file.finish())
        return true;
    reportWriteFailure(parent, path, file.errorString());
    return false;
}

void setFingerExportChooser(FingerExportChooser chooser)
{
    installedFingerExportChooser() = std::move(chooser);
}

bool chooseFingerExport(QWidget *parent, const QStringList &sectorNames, FingerExportChoice *choice)
{
    *choice = FingerExportChoice();
    const FingerExportChooser &chooser = installedFingerExportChooser();
    if (!chooser)
        return true;
    return chooser(parent, sectorNames, choice);
}

} // namespace FingerWindows
