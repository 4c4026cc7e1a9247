/*
 * Reads a scan file into the person and header fields and hands the result sections to the loader
 * objects, and writes those fields back. load() resets first, then reads the person, the header,
 * and either the offline block or the sections that the kind table names. The same table decides
 * the scan kind, so a new kind needs a row there. Loaders sit in a fixed array of slots, and the
 * typed accessors cast by slot number. Scans not yet analysed carry their raw string and chip in
 * the offline block instead of results.
 */
#include "datafile.h"

#include "analysisparams.h"
#include "auraparams.h"
#include "calibrationparams.h"
#include "chakraparams.h"
#include "debuglogger.h"
#include "diagramparams.h"
#include "directionisolates.h"
#include "enneagramparams.h"
#include "fingerparams.h"
#include "installedvalue.h"
#include "lifestyleparams.h"
#include "organsparams.h"
#include "resultvalue.h"
#include "utils.h"

namespace {

// One loader run: an index into m_loaders and the path handed to that loader, written without the
// root node's name.
struct LoaderCall
{
    int slot;
    const char *path;
};

// One scan kind with the section that reveals it. An empty call list means that the kind is
// recognised but no loader runs for it.
struct KindLoaders
{
    const char *section;
    ExperimentTypes::Type kind;
    std::vector<LoaderCall> calls;
};

// The first section found decides the scan kind; its loaders run in this order.
const std::vector<KindLoaders> &kindTable()
{
    // Built once, on the first call. The sections are looked up as children of the root node, so
    // the "energy" inside "before" does not make a before/after scan a full scan. If a file had
    // two of these sections, the upper row would win.
    static const std::vector<KindLoaders> table = {
        { "plotdata", ExperimentTypes::ENVIRONMENT_SCAN, {} },
        { "energy",
          ExperimentTypes::FULL_SCAN,
          { { DataFile::AuraSlot, "energy/efield" },
            { DataFile::AnalysisSlot, "energy/params" },
            { DataFile::CalibrationSlot, "energy/calibration" },
            { DataFile::ChakraSlot, "energy/chakras" },
            { DataFile::DiagramSlot, "energy/diagram" },
            { DataFile::FingerSlot, "energy/fingers" },
            { DataFile::OrgansSlot, "energy/organs" },
            { DataFile::LifestyleSlot, "energy/lifestyle" },
            { DataFile::EnneagramSlot, "energy/enneagram" } } },
        { "params",
          ExperimentTypes::STRESSTEST_SCAN,
          { { DataFile::AnalysisSlot, "params" },
            { DataFile::CalibrationSlot, "params/calibration" },
            { DataFile::FingerSlot, "params/fingers" } } },
        { "before",
          ExperimentTypes::BA_SCAN,
          { { DataFile::AuraSlot, "before/energy/efield" },
            { DataFile::AuraAfterSlot, "after/energy/efield" },
            { DataFile::AnalysisSlot, "before/energy/params" },
            { DataFile::AnalysisAfterSlot, "after/energy/params" },
            { DataFile::ChakraSlot, "before/energy/chakras" },
            { DataFile::ChakraAfterSlot, "after/energy/chakras" },
            { DataFile::DiagramSlot, "before/energy/diagram" },
            { DataFile::DiagramAfterSlot, "after/energy/diagram" },
            { DataFile::FingerSlot, "before/energy/fingers" },
            { DataFile::FingerAfterSlot, "after/energy/fingers" } } },
        { "meddata", ExperimentTypes::MEDITATION_SCAN, {} },
        { "fingerlist",
          ExperimentTypes::ONEFINGER_SCAN,
          { { DataFile::CalibrationSlot, "fingerlist/calibration" },
            { DataFile::FingerSlot, "fingerlist/fingers" } } },
    };
    return table;
}

// Stands in front of the chip id in the file only: saveFile() adds it and load() strips it, so
// m_chipId holds the bare id.
const QString kChipPrefix = QStringLiteral("%cid%");

} // namespace

DataFile::DataFile(QObject *parent)
    : QObject(parent)
{
    // Runs before the loaders exist, so here it sets the fields and its loop over the loaders
    // finds nothing.
    reset();
    // The class created for a slot must match the cast in that slot's accessor, as the
    // static_casts there do not check it. Having this object as parent, the loaders are deleted
    // with it.
    m_loaders[AuraSlot] = new AuraParams(this);
    m_loaders[AuraAfterSlot] = new AuraParams(this);
    m_loaders[AnalysisSlot] = new AnalysisParams(this);
    m_loaders[AnalysisAfterSlot] = new AnalysisParams(this);
    m_loaders[CalibrationSlot] = new CalibrationParams(this);
    m_loaders[ChakraSlot] = new ChakraParams(this);
    m_loaders[ChakraAfterSlot] = new ChakraParams(this);
    m_loaders[DiagramSlot] = new DiagramParams(this);
    m_loaders[DiagramAfterSlot] = new DiagramParams(this);
    m_loaders[FingerSlot] = new FingerParams(this);
    m_loaders[FingerAfterSlot] = new FingerParams(this);
    m_loaders[OrgansSlot] = new OrgansParams(this);
    m_loaders[LifestyleSlot] = new LifestyleParams(this);
    m_loaders[EnneagramSlot] = new EnneagramParams(this);
}

DataFile::~DataFile() = default;

// The new object has no parent, so the caller has to take ownership; when called from QML, the
// engine does.
DataFile *DataFile::createInstance()
{
    return new DataFile;
}

// Puts the scan header back to its defaults and marks the loaders as not loaded. The loader
// objects themselves stay, so pointers to them remain valid across loads.
void DataFile::reset()
{
    setFileName(QString());
    setFilesize(0);
    // Cleared directly because setOfflineDataString() would also turn the offline flag on.
    if (!m_offlineDataString.isEmpty()) {
        m_offlineDataString.clear();
        emit offlineDataStringChanged();
    }
    setIsOffline(false);
    setExpType(ExperimentTypes::UNKNOWN_SCAN);
    setChipId(QString());
    setExpLength(0);
    setExpId(-1);
    // Taken once, so that both times are equal in a new scan.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    setCreated(now);
    setModified(now);
    setComments(QString());
    emit ageChanged();
    emit birthdayValidChanged();
    // Finds the loaders as children of this object, so a loader created with another parent would
    // keep its old flag.
    const QList<ParamsBase *> loaders = findChildren<ParamsBase *>();
    for (ParamsBase *loader : loaders)
        loader->setLoaded(false);
}

// Returns false when the file cannot be parsed or when the root node or "expinfo" is absent. The
// earlier scan's header is gone by then, because reset() comes first. "userinfo" may be absent.
bool DataFile::load(const QString &fileName)
{
    reset();
    setFilesize(::fileSize(fileName));
    if (!m_document.load(fileName)) {
        DebugLogger::instance()->write(
            QStringLiteral("Error loading KVX file: %1").arg(m_document.errorString()));
        return false;
    }
    const KVXNode *rootElement = m_document.rootNode()->child(m_rootName);
    if (!rootElement)
        return false;

    if (const KVXNode *user = rootElement->child(QStringLiteral("userinfo"))) {
        setUserName(user->stringValue(QStringLiteral("name"), QString()));
        setUserSex(user->intValue(QStringLiteral("sex"), 0));
        setUserBirthday(user->dateValue(QStringLiteral("birthday")));
        // Age and birthday validity have no member and no setter of their own, so they are
        // announced by hand. The age also depends on the creation date, hence the second pair of
        // signals after the header is read.
        emit ageChanged();
        emit birthdayValidChanged();
    }

    const KVXNode *expInfo = rootElement->child(QStringLiteral("expinfo"));
    if (!expInfo)
        return false;
    setComments(expInfo->stringValue(QStringLiteral("comments"), QString()));
    setCreated(expInfo->dateTimeValue(QStringLiteral("created"), true));
    setModified(expInfo->dateTimeValue(QStringLiteral("modified"), true));
    setIsOffline(expInfo->boolValue(QStringLiteral("offline"), 1));
    emit ageChanged();
    emit birthdayValidChanged();

    // The presence of this block makes the scan offline, whatever the "offline" value in "expinfo"
    // said. The scan kind then comes from "current_mode", as no result section is searched.
    if (const KVXNode *offline = rootElement->child(QStringLiteral("offlineinfo"))) {
        setIsOffline(true);
        QString chip = offline->stringValue(QStringLiteral("chipid"), QString());
        // "%cid%123" becomes "123"; an id stored without the prefix is kept as it is.
        if (chip.startsWith(kChipPrefix))
            chip.remove(0, kChipPrefix.size());
        setChipId(chip);
        setExpType(static_cast<ExperimentTypes::Type>(offline->intValue(QStringLiteral("current_mode"), 0)));
        setExpLength(offline->intValue(QStringLiteral("explength"), 0));
        setOfflineDataString(offline->stringValue(QStringLiteral("offline_data_string"), QString()));
    } else {
        runLoaders(rootElement);
    }
    // Set last, so the name stays empty after a failed load and a non-empty one after load() means
    // that the header was read.
    setFileName(fileName);
    return true;
}

// Takes the first table row whose section exists and stops there. With "before" present the kind
// becomes BA_SCAN, then AuraSlot is loaded from "before/energy/efield", AuraAfterSlot from
// "after/energy/efield", and so on. The "after" section itself is not tested here; its paths go to
// the loaders as they are.
void DataFile::runLoaders(const KVXNode *rootElement)
{
    for (const KindLoaders &entry : kindTable()) {
        if (!rootElement->child(QLatin1String(entry.section)))
            continue;
        // Set before the loaders run, so code they call already sees the new kind through
        // expType().
        setExpType(entry.kind);
        for (const LoaderCall &call : entry.calls) {
            // A slot without a loader is skipped; the scan loads without that result.
            if (ParamsBase *loader = m_loaders[call.slot])
                loader->load(QLatin1String(call.path), entry.kind);
        }
        return;
    }
    // Reached when no row matched; load() still succeeds, with the header but without results.
    setExpType(ExperimentTypes::UNKNOWN_SCAN);
}

// Writes the person and the header into the node tree and saves that to m_fileName, so the name
// must be set first. Results are not written here: whoever has them puts them into the same tree
// through setSaveData() or document(). Returns what the document's save reports.
bool DataFile::saveFile()
{
    KVXNode *rootElement = m_document.createNodePath(m_rootName);
    rootElement->appendValue(QStringLiteral("version"), 1);

    KVXNode *user = m_document.createNodePath(m_rootName + QStringLiteral("/userinfo"));
    user->appendValue(QStringLiteral("name"), m_userName);
    user->appendValue(QStringLiteral("sex"), m_userSex);
    // An invalid birthday is written as an empty text, not left out.
    user->appendValue(QStringLiteral("birthday"),
                      m_userBirthday.isValid() ? m_userBirthday.toString(QStringLiteral("yyyy-MM-dd"))
                                               : QString());

    KVXNode *expInfo = m_document.createNodePath(m_rootName + QStringLiteral("/expinfo"));
    expInfo->appendValue(QStringLiteral("comments"), m_comments);
    expInfo->appendValue(QStringLiteral("created"), m_created.toString(Qt::ISODate));
    expInfo->appendValue(QStringLiteral("modified"), m_modified.toString(Qt::ISODate));
    expInfo->appendValue(QStringLiteral("offline"), m_isOffline ? QStringLiteral("1") : QStringLiteral("0"));

    // The scan kind is stored only in this block. For other scans load() finds it again from the
    // section present in the file.
    if (m_isOffline) {
        KVXNode *offline = m_document.createNodePath(m_rootName + QStringLiteral("/offlineinfo"));
        offline->appendValue(QStringLiteral("chipid"), kChipPrefix + m_chipId);
        offline->appendValue(QStringLiteral("current_mode"), int(m_expType));
        offline->appendValue(QStringLiteral("explength"), m_expLength);
        offline->appendValue(QStringLiteral("offline_data_string"), m_offlineDataString);
    }
    return m_document.save(m_fileName);
}

// The path is given below the root node and the root name is put in front here, as in the three
// lookups that follow.
void DataFile::setSaveData(const QString &path, const QString &name, const QString &text)
{
    m_document.createNodePath(m_rootName + QLatin1Char('/') + path)->appendValue(name, text);
}

KVXNode *DataFile::path(const QString &path) const
{
    return m_document.path(m_rootName + QLatin1Char('/') + path);
}

QString DataFile::stringData(const QString &path, const QString &name, const QString &def) const
{
    return m_document.stringData(m_rootName + QLatin1Char('/') + path, name, def);
}

QDateTime DataFile::dateTimeData(const QString &path, const QString &name, bool utc) const
{
    return m_document.dateTimeData(m_rootName + QLatin1Char('/') + path, name, utc);
}

// Joins date and time, name, suffix and extension, leaving out empty parts with their separators.
// Extension "csv" and suffix "a" give the date and time, " - ", the name and then " a.csv".
// scanLabel() relies on the name being last when both arguments are empty.
QString DataFile::defaultSaveFileName(const QString &extension, const QString &suffix) const
{
    // Shown in local time, while reset() stores UTC. The underscore replaces the colon, which
    // Windows does not allow in file names.
    QString result = m_created.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"));
    // The person's name comes from the account's card data: it must not steer the folder.
    const QString name = sanitizeFileName(m_userName);
    if (!name.isEmpty())
        result += QStringLiteral(" - ") + name;
    if (!suffix.isEmpty())
        result += QLatin1Char(' ') + suffix;
    if (!extension.isEmpty())
        result += QLatin1Char('.') + extension;
    return result;
}

QString DataFile::scanLabel() const
{
    const QString label = defaultSaveFileName(QString(), QString());
    // Without active isolates the plain file name is the label.
    if (!DirectionIsolates::active())
        return label;
    // Must be cleaned in the same way as in defaultSaveFileName(), since the split below counts on
    // equal lengths.
    const QString name = sanitizeFileName(m_userName);
    // The name is the tail of the label. Date and time take 16 characters and " - " takes 3, so a
    // name of 4 letters makes a label of 23 and starts at 23 - 4 = 19. Counting from the end also
    // avoids a false match elsewhere in the text.
    const int nameStart = label.size() - name.size();
    if (name.isEmpty() || nameStart < 0)
        return DirectionIsolates::ltr(label);
    // The name gets its own isolate inside the outer one, so its direction follows its own letters
    // and does not reorder the date.
    return DirectionIsolates::ltr(label.left(nameStart)
                                  + DirectionIsolates::firstStrong(label.mid(nameStart)));
}

int DataFile::age() const
{
    return m_created.date().year() - (m_userBirthday.isValid() ? m_userBirthday.year() : 0);
}

// LoaderCount is itself out of range and gives null, like a negative slot.
ParamsBase *DataFile::loader(int slot) const
{
    return slot >= 0 && slot < LoaderCount ? m_loaders[slot] : nullptr;
}

// The constructor fills both slots whatever the scan kind is, so a pointer from here does not tell
// that the scan had this result; the loader's loaded state does. The other typed accessors work in
// the same way.
AuraParams *DataFile::auraParams(bool after) const
{
    return static_cast<AuraParams *>(m_loaders[after ? AuraAfterSlot : AuraSlot]);
}

AnalysisParams *DataFile::analysisParams(bool after) const
{
    return static_cast<AnalysisParams *>(m_loaders[after ? AnalysisAfterSlot : AnalysisSlot]);
}

CalibrationParams *DataFile::calibrationParams() const
{
    return static_cast<CalibrationParams *>(m_loaders[CalibrationSlot]);
}

ChakraParams *DataFile::chakraParams(bool after) const
{
    return static_cast<ChakraParams *>(m_loaders[after ? ChakraAfterSlot : ChakraSlot]);
}

DiagramParams *DataFile::diagramParams(bool after) const
{
    return static_cast<DiagramParams *>(m_loaders[after ? DiagramAfterSlot : DiagramSlot]);
}

FingerParams *DataFile::fingerParams(bool after) const
{
    return static_cast<FingerParams *>(m_loaders[after ? FingerAfterSlot : FingerSlot]);
}

OrgansParams *DataFile::organsParams() const
{
    return static_cast<OrgansParams *>(m_loaders[OrgansSlot]);
}

LifestyleParams *DataFile::lifestyleParams() const
{
    return static_cast<LifestyleParams *>(m_loaders[LifestyleSlot]);
}

EnneagramParams *DataFile::enneagramParams() const
{
    return static_cast<EnneagramParams *>(m_loaders[EnneagramSlot]);
}

void DataFile::setFunctionOptionReader(FunctionOptionReader reader)
{
    InstalledValue<DataFile, FunctionOptionReader>::set(std::move(reader));
}

// Calls a local copy of the reader. An empty std::function tests as false, so without an installed
// reader the caller's default comes back.
bool DataFile::functionOption(const QString &function, const QString &option, bool def)
{
    const FunctionOptionReader reader = InstalledValue<DataFile, FunctionOptionReader>::get();
    return reader ? reader(function, option, def) : def;
}

// Puts the class name into the shared macro, so that each line below names just the setter, the
// member, the parameter type and the signal. It is undefined again after the list.
#define LUMETRA_SETTER(Setter, member, Type, signal)                                                         \
    LUMETRA_NOTIFYING_SETTER(DataFile, Setter, member, Type, signal)

LUMETRA_SETTER(setFilesize, m_filesize, qint64, filesizeChanged)
LUMETRA_SETTER(setFileName, m_fileName, const QString &, fileNameChanged)
LUMETRA_SETTER(setModified, m_modified, const QDateTime &, modifiedChanged)
LUMETRA_SETTER(setCreated, m_created, const QDateTime &, createdChanged)
LUMETRA_SETTER(setCardId, m_cardId, int, cardIdChanged)
LUMETRA_SETTER(setUserName, m_userName, const QString &, userNameChanged)
LUMETRA_SETTER(setUserSex, m_userSex, int, userSexChanged)
LUMETRA_SETTER(setUserBirthday, m_userBirthday, const QDate &, userBirthdayChanged)
LUMETRA_SETTER(setComments, m_comments, const QString &, commentsChanged)
LUMETRA_SETTER(setChipId, m_chipId, const QString &, chipIdChanged)
LUMETRA_SETTER(setExpType, m_expType, ExperimentTypes::Type, expTypeChanged)
LUMETRA_SETTER(setExpLength, m_expLength, int, expLengthChanged)
LUMETRA_SETTER(setExpId, m_expId, int, expIdChanged)
LUMETRA_SETTER(setIsOffline, m_isOffline, bool, isOfflineChanged)

#undef LUMETRA_SETTER

void DataFile::setOfflineDataString(const QString &value)
{
    // Comes before the comparison, so setting an unchanged text, even an empty one, still makes
    // the scan offline.
    setIsOffline(true);
    if (m_offlineDataString == value)
        return;
    m_offlineDataString = value;
    emit offlineDataStringChanged();
}
