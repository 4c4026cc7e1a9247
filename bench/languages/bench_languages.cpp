// The languages with every text translated: the twenty translation files of the program are
// filled (the texts still waiting for a translator get a stand-in about a third longer than the
// English, placeholders kept) and compiled with lrelease when the benchmark starts. Measured:
// loading the twenty translations as the start-up does (the built-in ones; full ones as files and
// as resources stored as they are or compressed), and a language switch with everything a switch
// does in the program: Qt's own translation, the reference tables rebuilt, and the posted
// language-change events delivered to a window on screen. The goal for a switch is under 300 ms
// (scripts/bench runs on one core).
#include "../support/verdicts.h"
#include "analysiszoneslist.h"
#include "appconfig.h"
#include "chakrainformation.h"
#include "doshainformation.h"
#include "fingerpropertylist.h"
#include "languageitem.h"
#include "languagemanager.h"
#include "lumetraresources.h"
#include "settingsdialog.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QTemporaryDir &fullFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// A stand-in translation: the English with its placeholders, about a third longer.
QString standIn(const QString &source)
{
    return source + QStringLiteral(" ") + QString(source.size() / 3, QChar(0x00E9));
}

// Fills every unfinished entry of one translation file and compiles it; false on failure.
bool makeFullTranslation(const QString &tsPath, const QString &qmPath)
{
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    if (!document.setContent(&file))
        return false;
    const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
    for (int i = 0; i < messages.size(); ++i) {
        QDomElement message = messages.at(i).toElement();
        const QString source = message.firstChildElement(QStringLiteral("source")).text();
        QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
        if (translation.isNull()
            || translation.attribute(QStringLiteral("type")) != QLatin1String("unfinished"))
            continue;
        translation.removeAttribute(QStringLiteral("type"));
        while (translation.hasChildNodes())
            translation.removeChild(translation.firstChild());
        if (message.attribute(QStringLiteral("numerus")) == QLatin1String("yes")) {
            for (int form = 0; form < 3; ++form) {
                QDomElement numerus = document.createElement(QStringLiteral("numerusform"));
                numerus.appendChild(document.createTextNode(standIn(source)));
                translation.appendChild(numerus);
            }
        } else {
            translation.appendChild(document.createTextNode(standIn(source)));
        }
    }
    const QString filled = fullFolder().filePath(QFileInfo(tsPath).fileName());
    QFile out(filled);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(document.toByteArray(4));
    out.close();
    QProcess lrelease;
    lrelease.start(QStringLiteral(LUMETRA_LRELEASE),
                   { QStringLiteral("-silent"), filled, QStringLiteral("-qm"), qmPath });
    return lrelease.waitForFinished(120000) && lrelease.exitCode() == 0 && QFile::exists(qmPath);
}

bool makeFullTranslations()
{
    static const bool made = [] {
        const QStringList files = QDir(QStringLiteral(LUMETRA_TRANSLATIONS_DIR))
                                      .entryList({ QStringLiteral("lumetra_*.ts") }, QDir::Files, QDir::Name);
        if (files.size() != 20)
            return false;
        for (const QString &file : files) {
            const QString qm
                = fullFolder().filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".qm"));
            if (!makeFullTranslation(QDir(QStringLiteral(LUMETRA_TRANSLATIONS_DIR)).filePath(file), qm))
                return false;
        }
        return true;
    }();
    return made;
}

qint64 folderBytes(const QString &folder, const QString &pattern)
{
    qint64 bytes = 0;
    const QDir dir(folder);
    for (const QString &file : dir.entryList({ pattern }, QDir::Files))
        bytes += QFileInfo(dir.filePath(file)).size();
    return bytes;
}

// The start-up's part: every translation loaded, the start language chosen and installed.
void loadTranslations(benchmark::State &state, const QString &folder)
{
    for (auto _ : state) {
        LanguageManager languages;
        languages.initTranslations(folder, QStringLiteral("de_DE"));
        benchmark::DoNotOptimize(languages.getLanguagesVector().size());
        if (languages.getLanguagesVector().size() != 21) {
            state.SkipWithError("not twenty translations");
            break;
        }
    }
    state.counters["qm_kB"] = double(folderBytes(folder, QStringLiteral("lumetra_*.qm"))) / 1024;
}

void BM_LoadTranslationsBuiltIn(benchmark::State &state)
{
    loadTranslations(state, QStringLiteral(":/lang"));
}
BENCHMARK(BM_LoadTranslationsBuiltIn)->Unit(benchmark::kMillisecond);

void BM_LoadTranslationsFullFiles(benchmark::State &state)
{
    if (!makeFullTranslations()) {
        state.SkipWithError("could not make the full translations");
        return;
    }
    loadTranslations(state, fullFolder().path());
}
BENCHMARK(BM_LoadTranslationsFullFiles)->Unit(benchmark::kMillisecond);

// The full translations as resources, the way the program carries its own: stored as they are
// (argument 0, what the program does) or compressed (1).
bool registerFullResources(bool compressed, QString *prefix)
{
    *prefix = compressed ? QStringLiteral("/fullz") : QStringLiteral("/full");
    if (QFileInfo::exists(QStringLiteral(":") + *prefix))
        return true;
    const QDir dir(fullFolder().path());
    QString qrc = QStringLiteral("<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"%1\">").arg(*prefix);
    for (const QString &file : dir.entryList({ QStringLiteral("lumetra_*.qm") }, QDir::Files))
        qrc += QStringLiteral("<file>%1</file>").arg(file);
    qrc += QStringLiteral("</qresource></RCC>");
    const QString qrcPath = dir.filePath(prefix->mid(1) + QStringLiteral(".qrc"));
    QFile qrcFile(qrcPath);
    if (!qrcFile.open(QIODevice::WriteOnly))
        return false;
    qrcFile.write(qrc.toUtf8());
    qrcFile.close();
    const QString rccPath = dir.filePath(prefix->mid(1) + QStringLiteral(".rcc"));
    QStringList arguments { QStringLiteral("-binary"), qrcPath, QStringLiteral("-o"), rccPath };
    if (!compressed)
        arguments << QStringLiteral("-no-compress");
    QProcess rcc;
    rcc.start(QStringLiteral(LUMETRA_RCC), arguments);
    return rcc.waitForFinished(120000) && rcc.exitCode() == 0 && QResource::registerResource(rccPath);
}

void BM_LoadTranslationsFullResources(benchmark::State &state)
{
    QString prefix;
    if (!makeFullTranslations() || !registerFullResources(state.range(0) != 0, &prefix)) {
        state.SkipWithError("could not make the full translations");
        return;
    }
    loadTranslations(state, QStringLiteral(":") + prefix);
}
BENCHMARK(BM_LoadTranslationsFullResources)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

std::vector<double> &switchTimes()
{
    static std::vector<double> times;
    return times;
}

// One switch per iteration, through all the languages in turn.
void BM_LanguageSwitch(benchmark::State &state)
{
    if (!makeFullTranslations()) {
        state.SkipWithError("could not make the full translations");
        return;
    }
    LanguageManager languages;
    languages.initTranslations(fullFolder().path(), QStringLiteral("en_US"));
    // The translated tables of the scan data, as after a login.
    FingerPropertyList::instance();
    ChakraInformation::instance();
    AnalysisZonesList::instance();
    DoshaInformation::instance();
    SettingsDialog window;
    window.show();
    QApplication::processEvents();
    const int count = languages.getLanguagesVector().size();
    int next = 1;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        languages.setCurrentLangIndex(next);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        switchTimes().push_back(seconds);
        next = (next + 1) % count;
    }
}
BENCHMARK(BM_LanguageSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(42);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lumetraInitResources();
    QTemporaryDir home;
    AppConfig::instance()->load(home.filePath(QStringLiteral("config.ini")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::vector<double> times = switchTimes();
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        const double slowest = times.back() * 1000;
        std::printf(
            "\nlanguage switch (full translations): median %.1f ms, slowest %.1f ms, goal under 300 ms: %s\n",
            times[times.size() / 2] * 1000, slowest, slowest < 300 ? "met" : "MISSED");
        Verdicts::record("language switch, full translations (slowest)", Verdicts::figure("%.1f ms", slowest),
                         "< 300 ms", slowest < 300);
    } else {
        Verdicts::recordNotMeasured("language switch, full translations (slowest)", "< 300 ms");
    }
    return 0;
}
