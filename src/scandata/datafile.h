/*
 * Declares an object that joins three things: header fields with change signals, a node tree that
 * is read from and saved to a file, and an array of result loaders reached by slot. The fields are
 * copies of what the tree holds: load() fills them from it, and saveFile() writes them back. A
 * setter alone therefore changes no file. Before/after scans use a second slot for some results,
 * chosen by the accessors' flag. The account option reader is static and thus serves the class,
 * not one scan.
 */
#pragma once

// The document of one scan: person, scan header and the result loaders, backed by one scan file
// tree. Lives on the GUI thread; result windows, charts, reports and exports borrow it by pointer.
// load() runs the loaders of the scan kind it finds, in a fixed order; a loader may read its
// section on pool threads but finishes before load() returns. The static builders lay results of
// several scans side by side as tables (one column per scan); the export operations write them.

#include "baseoutfile.h"
#include "experimenttypes.h"
#include "kvxdocument.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <array>
#include <functional>

// Only pointers and references to these types appear below, so users of this header do not pull in
// the loader headers. Code that calls into a loader has to include that loader's header itself.
class AnalysisParams;
class AuraParams;
class CalibrationParams;
class ChakraParams;
class DataFile;
class DataTable;
class DiagramParams;
class EnneagramParams;
class FingerParam;
class FingerParams;
class LifestyleParams;
class OrgansParams;
class ParamsBase;
class FingerProperty;

using DataFileList = QVector<DataFile *>;

// QML can write the header properties, but not the file size, the age or the birthday's validity,
// which follow from other data.
class DataFile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 filesize READ filesize NOTIFY filesizeChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(QDateTime modified READ modified WRITE setModified NOTIFY modifiedChanged)
    Q_PROPERTY(QDateTime created READ created WRITE setCreated NOTIFY createdChanged)
    Q_PROPERTY(int age READ age NOTIFY ageChanged)
    Q_PROPERTY(int cardId READ cardId WRITE setCardId NOTIFY cardIdChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(int userSex READ userSex WRITE setUserSex NOTIFY userSexChanged)
    Q_PROPERTY(QDate userBirthday READ userBirthday WRITE setUserBirthday NOTIFY userBirthdayChanged)
    Q_PROPERTY(bool birthdayValid READ birthdayValid NOTIFY birthdayValidChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(QString chipId READ chipId WRITE setChipId NOTIFY chipIdChanged)
    Q_PROPERTY(ExperimentTypes::Type expType READ expType WRITE setExpType NOTIFY expTypeChanged)
    Q_PROPERTY(int expLength READ expLength WRITE setExpLength NOTIFY expLengthChanged)
    Q_PROPERTY(int expId READ expId WRITE setExpId NOTIFY expIdChanged)
    Q_PROPERTY(bool isOffline READ isOffline WRITE setIsOffline NOTIFY isOfflineChanged)
    Q_PROPERTY(QString offlineDataString READ offlineDataString WRITE setOfflineDataString NOTIFY
                   offlineDataStringChanged)

public:
    // The numbers are indexes into m_loaders and must stay without gaps from 0. A new slot needs a
    // loader in the constructor and, where a scan kind fills it, an entry in the kind table.
    enum LoaderSlot
    {
        AuraSlot = 0,
        AuraAfterSlot = 1,
        AnalysisSlot = 2,
        AnalysisAfterSlot = 3,
        CalibrationSlot = 4,
        ChakraSlot = 5,
        ChakraAfterSlot = 6,
        DiagramSlot = 7,
        DiagramAfterSlot = 8,
        FingerSlot = 9,
        FingerAfterSlot = 10,
        OrgansSlot = 11,
        LifestyleSlot = 12,
        EnneagramSlot = 13,
        // Not a slot but the array's size, so it has to stay one above the last slot.
        LoaderCount = 14
    };

    explicit DataFile(QObject *parent = nullptr);
    ~DataFile() override;

    Q_INVOKABLE static DataFile *createInstance();
    // Also the first step of load(). Loader objects survive it and are only marked as not loaded.
    Q_INVOKABLE void reset();
    // On false the file name is empty, but fields read before the failure can already be set.
    Q_INVOKABLE bool load(const QString &fileName);
    // Saves to fileName(), so call setFileName() first for a new scan.
    Q_INVOKABLE bool saveFile();
    // Changes the node tree in memory; the text reaches the file with the next saveFile().
    Q_INVOKABLE void setSaveData(const QString &path, const QString &name, const QString &text);
    KVXNode *path(const QString &path) const;
    QString stringData(const QString &path, const QString &name, const QString &def = QString()) const;
    QDateTime dateTimeData(const QString &path, const QString &name, bool utc) const;
    // The document's own top node, one level above the named root node: load() takes that one as a
    // child of this. path() starts below the named node, so a path for one does not fit the other.
    KVXNode *root() const { return m_document.rootNode(); }
    // A reference to the member, valid as long as this object lives. Changes made through it are
    // part of what saveFile() writes.
    KVXDocument &document() { return m_document; }
    const KVXDocument &document() const { return m_document; }
    // Gives a name without a folder; the person's name in it is cleaned for use in a file name.
    Q_INVOKABLE QString defaultSaveFileName(const QString &extension = QString(),
                                            const QString &suffix = QString()) const;
    // The scan as legends, charts and labels name it: the default file name without extension
    // (creation date and time, person). Right to left it is one left-to-right run with the
    // person's name isolated in it, so that the date, the time and the name keep their order.
    QString scanLabel() const;

    qint64 filesize() const { return m_filesize; }
    QString fileName() const { return m_fileName; }
    QDateTime modified() const { return m_modified; }
    QDateTime created() const { return m_created; }
    // Computed from the creation date and the birthday on each call, so nothing is stored that
    // could fall out of step with them.
    Q_INVOKABLE int age() const;
    int cardId() const { return m_cardId; }
    QString userName() const { return m_userName; }
    int userSex() const { return m_userSex; }
    QDate userBirthday() const { return m_userBirthday; }
    Q_INVOKABLE bool birthdayValid() const { return m_userBirthday.isValid(); }
    QString comments() const { return m_comments; }
    QString chipId() const { return m_chipId; }
    ExperimentTypes::Type expType() const { return m_expType; }
    // Read from the file just for offline scans; after other loads it is the 0 that reset() sets.
    int expLength() const { return m_expLength; }
    // Not part of the file: load() leaves it at the -1 that reset() sets, so a caller that knows
    // the id sets it after loading.
    int expId() const { return m_expId; }
    bool isOffline() const { return m_isOffline; }
    Q_INVOKABLE QString offlineDataString() const { return m_offlineDataString; }

    void setFileName(const QString &value);
    void setModified(const QDateTime &value);
    void setCreated(const QDateTime &value);
    void setCardId(int value);
    void setUserName(const QString &value);
    void setUserSex(int value);
    void setUserBirthday(const QDate &value);
    void setComments(const QString &value);
    void setChipId(const QString &value);
    // load() sets the kind itself. A caller sets it for a scan that it builds, and saveFile()
    // stores it when the scan is offline.
    void setExpType(ExperimentTypes::Type value);
    void setExpLength(int value);
    void setExpId(int value);
    // Decides whether saveFile() writes the offline block with chip id, kind, length and data
    // string.
    void setIsOffline(bool value);
    // Also turns the offline flag on. To end with the flag off, call setIsOffline(false) after
    // this, not before.
    void setOfflineDataString(const QString &value);

    // In these accessors true selects the second measurement of a before/after scan. The loaders
    // belong to this object: callers must not delete them or keep them beyond its life.
    Q_INVOKABLE AuraParams *auraParams(bool after = false) const;
    Q_INVOKABLE AnalysisParams *analysisParams(bool after = false) const;
    Q_INVOKABLE CalibrationParams *calibrationParams() const;
    Q_INVOKABLE ChakraParams *chakraParams(bool after = false) const;
    Q_INVOKABLE DiagramParams *diagramParams(bool after = false) const;
    Q_INVOKABLE FingerParams *fingerParams(bool after = false) const;
    Q_INVOKABLE OrgansParams *organsParams() const;
    Q_INVOKABLE LifestyleParams *lifestyleParams() const;
    Q_INVOKABLE EnneagramParams *enneagramParams() const;
    // Untyped access for code that walks the slots by number; a number out of range gives null.
    ParamsBase *loader(int slot) const;

    // Result tables (one column per scan; the title flag puts the section title in cell (0, 0)).
    static void createParamsTable(const DataFileList &list, DataTable &table, bool title);
    static void createLifestyleTable(const DataFileList &list, DataTable &table, bool title);
    static void createChakraTable(const DataFileList &list, DataTable &table, bool title,
                                  const QString &titleText, bool centers);
    static void createDoshasTable(const DataFileList &list, DataTable &table, bool title);
    static void createVertebraeTable(const DataFileList &list, DataTable &table, bool title);
    static void createTeethTable(const DataFileList &list, DataTable &table, bool title);
    static void createEnneagramTable(const DataFileList &list, DataTable &table, bool title);
    static void createYinYangTable(const DataFileList &list, DataTable &table, bool title);
    static void createOrgansTable(const DataFileList &list, DataTable &table, bool title);
    // The row is passed by reference, so a call can move it on for whoever writes next.
    static void renderOrgansData(const OrgansParams *record, DataTable &table, int index, int &row,
                                 bool energy);
    static void createFingersTable(const DataFileList &list, DataTable &table, bool title,
                                   const QVector<int> &sectors = {}, const QStringList &properties = {});
    static void createFingerTable(const FingerParam *record, const FingerProperty &property, DataTable &table,
                                  int column, int &row, const QVector<int> &sectors, const QString &name,
                                  bool labels);
    Q_INVOKABLE QVariantList getFingerStatValues(int sector, const QString &property) const;

    // Exports (the writer stays with the caller, which releases it to finish the file).
    Q_INVOKABLE void exportFullScan(QSharedPointer<BaseOutFile> out, DataFileList datalist, bool parameters,
                                    bool lifestyle, bool chakras, QString chakrasName, bool centers,
                                    bool doshas, bool organs, bool fingers, bool yinYang, bool vertebrae,
                                    bool teeth, bool enneagram) const;
    // Takes the writer, the scans and the choices by value. Copying the list copies pointers, so
    // the scans have to outlive the call.
    Q_INVOKABLE void exportOneFinger(QSharedPointer<BaseOutFile> out, DataFileList datalist,
                                     QVector<int> sectors, QStringList parameters) const;
    Q_INVOKABLE void exportStressTest(QSharedPointer<BaseOutFile> out, DataFileList datalist) const;
    // Takes the caller's pointer itself and not a copy, so a temporary cannot be passed and the
    // function could release or replace the writer.
    Q_INVOKABLE void exportSingleStressTest(QSharedPointer<BaseOutFile> &out) const;

    // Account options live in the server layer above this library; it installs a reader here once
    // (the tables ask for "scan"/"one_finger_not_finger"). Without one every option has its default.
    using FunctionOptionReader
        = std::function<bool(const QString &function, const QString &option, bool def)>;
    // Static, so one installed reader answers for each scan object.
    static void setFunctionOptionReader(FunctionOptionReader reader);
    // The default given here is the answer while no reader is installed.
    static bool functionOption(const QString &function, const QString &option, bool def);

signals:
    void filesizeChanged();
    void fileNameChanged();
    void modifiedChanged();
    void createdChanged();
    // Belongs to a computed property: reset() and load() emit it by hand after changing the dates,
    // as for birthdayValidChanged.
    void ageChanged();
    void cardIdChanged();
    void userNameChanged();
    void userSexChanged();
    void userBirthdayChanged();
    void birthdayValidChanged();
    void commentsChanged();
    void chipIdChanged();
    void expTypeChanged();
    void expLengthChanged();
    void expIdChanged();
    void isOfflineChanged();
    void offlineDataStringChanged();

private:
    static void writeHeaderBlock(const DataFileList &list, DataTable &table, int firstColumn, int columnStep);
    // Private because the size describes the file on disk: reset() puts it to 0 and load() sets
    // it.
    void setFilesize(qint64 value);
    // Expects the named root node, not the document's top node, and sets the scan kind besides
    // running the loaders.
    void runLoaders(const KVXNode *root);

    // The name of the node that holds the scan. It is the first part of the paths used for
    // loading, lookup and saving, so changing it would make existing files fail to load.
    const QString m_rootName = QStringLiteral("lumetra");
    // Held by value, so the node pointers handed out must not be used after this object is gone.
    KVXDocument m_document;
    // The braces make the slots null until the constructor fills them. The pointers do not own:
    // the loaders are deleted as QObject children.
    std::array<ParamsBase *, LoaderCount> m_loaders {};

    qint64 m_filesize = 0;
    QString m_fileName;
    QDateTime m_modified;
    QDateTime m_created;
    int m_cardId = 0;
    QString m_userName;
    int m_userSex = 0;
    QDate m_userBirthday;
    QString m_comments;
    QString m_chipId;
    ExperimentTypes::Type m_expType = ExperimentTypes::UNKNOWN_SCAN;
    int m_expLength = 0;
    int m_expId = -1;
    bool m_isOffline = false;
    QString m_offlineDataString;
};

// Lets the list travel in a QVariant. It stays a vector of borrowed pointers, so a stored list
// does not keep its scans alive.
Q_DECLARE_METATYPE(DataFileList)
