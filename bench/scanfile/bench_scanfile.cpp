// Load and save of full-scan files, side by side with what another program would use to read the
// same bytes: pugixml and libxml2 building their own trees. Two kinds of file: "Pictures", the
// picture-heavy one (ten finger pictures, three energy-field pictures, a few values), and
// "Values", a value-rich full scan (per finger hundreds of numeric values with ten significant
// digits, a 360-point contour and a picture; three field pictures). Every benchmark runs nine
// times in random order and medians are compared; the ratios and what each side does are printed
// at the end.
#include "../support/peerreporter.h"
#include "../support/randomorder.h"
#include "datafile.h"
#include "debuglogger.h"
#include "kvxdocument.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <pugixml.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A grey PNG of about the given size: a glow-like gradient with noise, as the device delivers.
QString picture(int bytes, quint32 seed)
{
    // A fixed seed gives the same pixels in each run, so timings of different runs stay
    // comparable.
    QRandomGenerator random(seed);
    // The wanted size only sets the side, at 1.6 one-byte pixels per byte asked for: 120000 gives
    // sqrt(192000), a side of 438. The PNG's real size depends on how well the noise compresses.
    const int side = int(std::sqrt(bytes * 1.6));
    QImage image(side, side, QImage::Format_Grayscale8);
    for (int y = 0; y < side; ++y) {
        // Rows are fetched through scanLine because QImage pads them to a multiple of four bytes:
        // a side of 438 takes 440 bytes.
        uchar *line = image.scanLine(y);
        // The gradient reaches 254 at the right edge and the noise adds up to 63, so the sum can
        // be 317; the mask wraps that to 61 and leaves dark specks in the bright part. Without the
        // noise the PNG would shrink to a fraction of the size.
        for (int x = 0; x < side; ++x)
            line[x] = uchar((x * 255 / side + random.bounded(64)) & 0xff);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Base64 writes four characters for three bytes, so the text in the scan file is a third
    // longer than the PNG.
    return QString::fromLatin1(png.toBase64());
}

enum class FileKind
{
    Pictures,
    Values
};

// A real number with ten significant digits, as the calculation writes them.
QString benchValue(QRandomGenerator &random)
{
    // The upper bound of bounded() is exclusive, so the exponent runs from -2 to 4 and the values
    // stay below 10000. The 'g' format drops trailing zeros, so a few texts are shorter than ten
    // digits.
    return QString::number(random.generateDouble() * std::pow(10.0, random.bounded(-2, 5)), 'g', 10);
}

// The value-rich full scan: per finger 332 numeric values in the sections the calculation writes,
// a contour of 360 points and a picture; three energy-field pictures.
void buildValueRichScan(KVXNode *root)
{
    // One generator serves the whole tree, so adding or moving a draw changes the values that
    // follow it. The pictures have seeds of their own and do not depend on it.
    QRandomGenerator random(47);
    KVXNode *energy = root->appendChild(QStringLiteral("energy"));
    KVXNode *fingers = energy->appendChild(QStringLiteral("fingers"));
    for (int f = 0; f < 10; ++f) {
        KVXNode *finger = fingers->appendChild(QStringLiteral("finger%1").arg(f));
        finger->appendValue(QStringLiteral("picture"), picture(60000, quint32(f + 11)));
        KVXNode *common = finger->appendChild(QStringLiteral("common"));
        // These 32 values and the 12 sectors of 25 below make up the 332 per finger.
        for (int k = 0; k < 32; ++k)
            common->appendValue(QStringLiteral("Param%1").arg(k), benchValue(random));
        KVXNode *sectors = finger->appendChild(QStringLiteral("sectors"));
        for (int s = 0; s < 12; ++s) {
            KVXNode *sector = sectors->appendChild(QStringLiteral("sector%1").arg(s));
            for (int k = 0; k < 25; ++k)
                sector->appendValue(QStringLiteral("Value%1").arg(k), benchValue(random));
        }
        QStringList contour;
        // One point per degree on an ellipse around 160,120 with radii 90 and 80, moved by 0 to 2
        // in each direction. At j = 0 without a shift the text is "250.0,120.0".
        for (int j = 0; j < 360; ++j) {
            const double a = j * M_PI / 180;
            contour.append(QStringLiteral("%1,%2")
                               .arg(160 + 90 * std::cos(a) + random.bounded(3), 0, 'f', 1)
                               .arg(120 + 80 * std::sin(a) + random.bounded(3), 0, 'f', 1));
        }
        finger->appendValue(QStringLiteral("contour"), contour.join(QLatin1Char('|')));
    }
    KVXNode *efield = energy->appendChild(QStringLiteral("efield"));
    for (const QString &side :
         { QStringLiteral("efieldl"), QStringLiteral("efieldf"), QStringLiteral("efieldr") }) {
        KVXNode *node = efield->appendChild(side);
        // Index 6 is the last letter of the name, the only one in which the three differ, so l, f
        // and r give the seeds 108, 102 and 114 and three different pictures.
        node->appendValue(QStringLiteral("picture"), picture(300000, quint32(side.at(6).unicode())));
        for (int k = 0; k < 20; ++k)
            node->appendValue(QStringLiteral("Param%1").arg(k), benchValue(random));
    }
}

// One generated scan file in two forms: the path for DataFile, which loads from disk, and the
// bytes for the parsers, which read from memory. The folder is removed together with the fixture,
// so the path is valid only while the fixture lives.
struct Fixture
{
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;

    explicit Fixture(FileKind kind)
    {
        KVXDocument doc;
        KVXNode *root = doc.createNodePath(QStringLiteral("lumetra"));
        root->appendValue(QStringLiteral("version"), 1);
        KVXNode *user = root->appendChild(QStringLiteral("userinfo"));
        user->appendValue(QStringLiteral("name"), QStringLiteral("Bench Person"));
        user->appendValue(QStringLiteral("sex"), 1);
        user->appendValue(QStringLiteral("birthday"), QStringLiteral("1970-03-05"));
        KVXNode *exp = root->appendChild(QStringLiteral("expinfo"));
        exp->appendValue(QStringLiteral("comments"), QStringLiteral("benchmark"));
        exp->appendValue(QStringLiteral("created"), QStringLiteral("2024-03-01T10:00:00Z"));
        exp->appendValue(QStringLiteral("modified"), QStringLiteral("2024-03-01T10:00:00Z"));
        exp->appendValue(QStringLiteral("offline"), QStringLiteral("0"));
        // Each kind has to end in save(), as that alone fills path and bytes. This branch returns
        // early so that the picture-heavy content is not added as well.
        if (kind == FileKind::Values) {
            buildValueRichScan(root);
            save(doc);
            return;
        }
        KVXNode *energy = root->appendChild(QStringLiteral("energy"));
        KVXNode *fingers = energy->appendChild(QStringLiteral("fingers"));
        for (int f = 0; f < 10; ++f) {
            KVXNode *finger = fingers->appendChild(QStringLiteral("finger%1").arg(f));
            finger->appendValue(QStringLiteral("picture"), picture(120000, quint32(f + 1)));
            KVXNode *common = finger->appendChild(QStringLiteral("common"));
            // Multiples of 1.25 plus a whole number have at most two decimals, 57.75 being the
            // largest, so these texts are much shorter than those of benchValue().
            for (int k = 0; k < 40; ++k)
                common->appendValue(QStringLiteral("Value%1").arg(k), k * 1.25 + f);
            KVXNode *sectors = finger->appendChild(QStringLiteral("sectors"));
            // Each sector adds a whole number, a real number and a text directly to the sectors
            // node; the value-rich scan has a child node per sector instead.
            for (int s = 0; s < 12; ++s) {
                sectors->appendValue(QStringLiteral("Area%1").arg(s), 1000 + s);
                sectors->appendValue(QStringLiteral("Energy%1").arg(s), 0.5 * s);
                sectors->appendValue(QStringLiteral("Name%1").arg(s), QStringLiteral("Sector %1").arg(s));
            }
            QStringList contour;
            // The contour is just the numbers 0 to 719 here, one long text without coordinates.
            for (int j = 0; j < 720; ++j)
                contour.append(QString::number(j));
            finger->appendValue(QStringLiteral("contour"), contour.join(QLatin1Char('|')));
        }
        KVXNode *efield = energy->appendChild(QStringLiteral("efield"));
        for (const QString &side :
             { QStringLiteral("efieldl"), QStringLiteral("efieldf"), QStringLiteral("efieldr") }) {
            KVXNode *node = efield->appendChild(side);
            node->appendValue(QStringLiteral("picture"),
                              picture(400000, quint32(side.size() + side.at(6).unicode())));
            node->appendValue(QStringLiteral("area"), 12345);
            node->appendValue(QStringLiteral("energy"), 1.75);
        }
        // appendChild returns the node it added, so the variable holds the inner "common" node and
        // the value below goes there.
        KVXNode *lifestyle
            = energy->appendChild(QStringLiteral("lifestyle"))->appendChild(QStringLiteral("common"));
        lifestyle->appendValue(QStringLiteral("physical"), 70.5);
        save(doc);
    }

    // Reads the file back after writing it, so the parsers get exactly the bytes that DataFile
    // finds on disk.
    void save(const KVXDocument &doc)
    {
        path = dir.filePath(QStringLiteral("full.kvx"));
        doc.save(path);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll();
    }
};

// Both fixtures are built on the first call, whichever kind it asks for, and live until the
// program ends. Later calls only return a reference.
Fixture &fixture(FileKind kind = FileKind::Pictures)
{
    static Fixture pictures(FileKind::Pictures);
    static Fixture values(FileKind::Values);
    return kind == FileKind::Values ? values : pictures;
}

// Reads the tokens without keeping a tree, which shows the cost of reading alone. atEnd() also
// turns true on an error, so the loop ends on broken input too.
void BM_BareXmlReader(benchmark::State &state, FileKind kind)
{
    const QByteArray &bytes = fixture(kind).bytes;
    for (auto _ : state) {
        QXmlStreamReader reader(bytes);
        while (!reader.atEnd())
            reader.readNext();
        benchmark::DoNotOptimize(reader.hasError());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_Pugixml(benchmark::State &state, FileKind kind)
{
    const QByteArray &bytes = fixture(kind).bytes;
    // The document is local to the loop, so freeing its tree is timed as well; the libxml2 and
    // KVXDocument benchmarks do the same, which keeps the three comparable.
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(bytes.constData(), size_t(bytes.size())));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_Libxml2(benchmark::State &state, FileKind kind)
{
    const QByteArray &bytes = fixture(kind).bytes;
    for (auto _ : state) {
        // Without XML_PARSE_HUGE libxml2 refuses a single text above ten million bytes. The
        // largest picture, 800 x 800 pixels of one byte, stays below a tenth of that in Base64.
        xmlDocPtr doc = xmlReadMemory(bytes.constData(), bytes.size(), nullptr, nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_KVXDocumentLoad(benchmark::State &state, FileKind kind)
{
    const QByteArray &bytes = fixture(kind).bytes;
    for (auto _ : state) {
        KVXDocument doc;
        benchmark::DoNotOptimize(doc.loadData(bytes));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_DataFileLoad(benchmark::State &state)
{
    // Unlike the parser benchmarks this one starts from a path and loads into the same DataFile
    // again and again.
    const Fixture &f = fixture();
    DataFile file;
    for (auto _ : state)
        benchmark::DoNotOptimize(file.load(f.path));
    state.SetBytesProcessed(int64_t(state.iterations()) * f.bytes.size());
}

// The picture decoding that DataFile::load does, apart: Base64 and PNG of all thirteen pictures.
void BM_PictureDecode(benchmark::State &state)
{
    KVXDocument doc;
    doc.loadData(fixture().bytes);
    // The pointers lead into doc, which therefore has to outlive the timed loop.
    std::vector<const KVXItem *> pictures;
    // Walks the tree with a stack of its own. Nodes without a picture value give null and are
    // passed over; ten fingers and three field pictures remain.
    std::vector<const KVXNode *> pending { doc.rootNode() };
    while (!pending.empty()) {
        const KVXNode *node = pending.back();
        pending.pop_back();
        if (const KVXItem *item = node->value(QStringLiteral("picture")))
            pictures.push_back(item);
        for (int i = 0; i < node->children().size(); ++i)
            pending.push_back(node->children().at(i));
    }
    for (auto _ : state) {
        for (const KVXItem *item : pictures)
            benchmark::DoNotOptimize(QImage::fromData(QByteArray::fromBase64(item->toUtf8())));
    }
    state.counters["pictures"] = double(pictures.size());
}

void BM_DataFileSave(benchmark::State &state)
{
    const Fixture &f = fixture();
    DataFile file;
    file.load(f.path);
    // Saving goes to another name because full.kvx is shared: BM_DataFileLoad may run after this
    // benchmark and has to find the file unchanged.
    file.setFileName(f.dir.filePath(QStringLiteral("saved.kvx")));
    for (auto _ : state)
        benchmark::DoNotOptimize(file.saveFile());
    // The rate counts the size of the file loaded, not of the one written, so it relates to the
    // same bytes as the load.
    state.SetBytesProcessed(int64_t(state.iterations()) * f.bytes.size());
}

void BM_ToJSONString(benchmark::State &state)
{
    KVXDocument doc;
    // Parsed once before the loop, so only the conversion to JSON is timed.
    doc.loadData(fixture().bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            doc.toJSONString(QStringLiteral("lumetra/energy"), { QStringLiteral("image") }));
}

// Builds names such as "BM_Pictures/Pugixml". The pairs handed to PeerReporter in main spell the
// same names out, so a change here has to be made there too.
void registerParsers(const char *kind, FileKind fileKind)
{
    const struct
    {
        const char *name;
        void (*function)(benchmark::State &, FileKind);
    } parsers[] = { { "BareXmlReader", BM_BareXmlReader },
                    { "Pugixml", BM_Pugixml },
                    { "Libxml2", BM_Libxml2 },
                    { "KVXDocumentLoad", BM_KVXDocumentLoad } };
    // The last argument of RegisterBenchmark is passed on to the function, which is how one
    // function serves both kinds of file.
    for (const auto &parser : parsers)
        benchmark::RegisterBenchmark((std::string("BM_") + kind + "/" + parser.name).c_str(), parser.function,
                                     fileKind)
            ->Unit(benchmark::kMillisecond);
}

// These four register themselves before main starts and use the default fixture, the picture-heavy
// one.
BENCHMARK(BM_DataFileLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataFileSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToJSONString)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // First, as the application keeps a reference to the count of arguments and reads them later.
    initializeInRandomOrder(argc, argv);
    QCoreApplication app(argc, argv);
    QTemporaryDir logs;
    // Set before the fixtures are built, so that what is logged from here on goes to a temporary
    // folder.
    DebugLogger::instance()->setLogPath(logs.path());
    // Done once up front, so that the set-up of libxml2 does not fall into the first timed parse.
    xmlInitParser();
    // Generating the pictures and values takes long; doing it here keeps it out of whichever
    // benchmark happens to run first.
    fixture(FileKind::Pictures);
    fixture(FileKind::Values);
    registerParsers("Pictures", FileKind::Pictures);
    registerParsers("Values", FileKind::Values);
    const char *ours
        = "ours: KVXDocument::loadData(const QByteArray &): copies the bytes, parses them in place and "
          "builds the typed tree (names, values with their texts, numbers read)";
    const char *pugixml
        = "peer: pugi::xml_document::load_buffer: copies the bytes, parses them in place with its "
          "default options (references, line ends) and builds its tree; values stay text";
    const char *libxml2 = "peer: xmlReadMemory: parses the bytes and builds its tree, every name and value "
                          "copied into its nodes; values stay text";
    // Each pair names our benchmark, its peer, a number for the ratio and the text on what both
    // sides do. The bare reader has no pair, as it builds no tree.
    PeerReporter reporter(
        { { "BM_Pictures/KVXDocumentLoad", "BM_Pictures/Libxml2", 1.0,
            std::string(ours) + "\n    " + libxml2 },
          { "BM_Pictures/KVXDocumentLoad", "BM_Pictures/Pugixml", 2.0,
            std::string(ours) + "\n    " + pugixml },
          { "BM_Values/KVXDocumentLoad", "BM_Values/Libxml2", 1.0, std::string(ours) + "\n    " + libxml2 },
          { "BM_Values/KVXDocumentLoad", "BM_Values/Pugixml", 2.0,
            std::string(ours) + "\n    " + pugixml } });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    // Releases the global state of libxml2, so no parse may follow; the benchmarks are finished by
    // now.
    xmlCleanupParser();
    return 0;
}
