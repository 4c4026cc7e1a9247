/*
 * Takes a scan from its first row to its result. startExperiment makes an open scan, postNewFinger
 * analyses and stores each picture, and calcExp turns the stored images into result XML and sets
 * the state; uploadExperiment does all this inside one transaction. The scans and images tables
 * are the shared state, guarded by a recursive lock, so a method that holds it can call another
 * that takes it. Once calculated, a scan has its images neither added, removed nor recalculated.
 * Number replies are 0 for done, 5 for refused or failed and 6 for a scan or card not found under
 * the account.
 */
#include "capturemethods.h"

#include "adddata.h"
#include "environmentseries.h"
#include "jsonguard.h"
#include "rpcdispatcher.h"
#include "servercore.h"

#include <QDate>
#include <QJsonDocument>
#include <QSet>
#include <QStringList>

namespace {

// These values are stored in scans.state, and some statements below spell them as bare 0 and 1, so
// a change here must be made there too. A failed scan still takes fingers, as the checks refuse
// just the calculated state.
constexpr int kStateOpen = 0;
constexpr int kStateCalculated = 1;
constexpr int kStateFailed = 2;

// One answer serves a scan that is absent, belongs to another account, is of another kind or is
// already calculated, so the client is not told which.
RpcError badScan()
{
    return RpcError { -32602, QStringLiteral("Invalid params: expid") };
}

QByteArray decodeBase64(const QString &text, bool *ok)
{
    // Decoding stops at the first bad character instead of skipping it. Empty text would decode
    // without an error, so it is refused separately.
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    *ok = bool(result) && !text.isEmpty();
    return result.decoded;
}

QString ellipseText(const FingerAnalysis &a)
{
    // %f writes six decimals: a cx of 160.5 goes out as 160.500000.
    return QString::asprintf("Ellipse|%f|%f|%f|%f|%f", a.cx, a.cy, a.axisA, a.axisB, a.theta);
}

// The values of one row of "images" (scan, slot, finger, png, adddata, ellipse, node, code,
// analysis, calkey), in that order.
void bindImageRow(SqlStatement &st, qint64 scanId, const FingerImage &image, const FingerAnalysis &analysis,
                  const QString &calibrationKey)
{
    // The numbers are the places of the question marks in the INSERT statements of writeFinger and
    // addPreparedScan. Both must list their columns in this order.
    st.bind(1, scanId)
        .bind(2, image.slot)
        .bind(3, image.finger)
        .bind(4, image.png)
        .bind(5, image.adddata)
        .bind(6, image.ellipseText)
        .bind(7, analysis.node.toXml())
        .bind(8, analysis.code)
        .bind(10, calibrationKey);
    // NULL marks a row without analysis bytes. calculate then leaves image.analysis empty, and the
    // engine analyses the pictures of a full scan again instead of reusing them.
    if (analysis.analysis.isEmpty())
        st.bindNull(9);
    else
        st.bind(9, analysis.analysis);
}

} // namespace

CaptureMethods::CaptureMethods(ServerCore &core)
    : m_core(core)
{
}

// The handlers capture this, so the object must live for as long as the dispatcher can call them.
// The Object convention goes with the two methods that return a QJsonObject, Number with the five
// that return a code.
void CaptureMethods::registerWith(RpcDispatcher &dispatcher)
{
    using C = RpcDispatcher::Convention;
    dispatcher.add(QStringLiteral("exp_startExperiment"), C::Object,
                   [this](RpcCall &c) { return startExperiment(c); });
    dispatcher.add(QStringLiteral("exp_postNewFinger"), C::Object,
                   [this](RpcCall &c) { return postNewFinger(c); });
    dispatcher.add(QStringLiteral("exp_removeFinger"), C::Number,
                   [this](RpcCall &c) { return removeFinger(c); });
    dispatcher.add(QStringLiteral("exp_recalcFingers"), C::Number,
                   [this](RpcCall &c) { return recalcFingers(c); });
    dispatcher.add(QStringLiteral("exp_calcExp"), C::Number, [this](RpcCall &c) { return calcExp(c); });
    dispatcher.add(QStringLiteral("exp_updateExpComments"), C::Number,
                   [this](RpcCall &c) { return updateComments(c); });
    dispatcher.add(QStringLiteral("exp_uploadExperiment"), C::Number,
                   [this](RpcCall &c) { return uploadExperiment(c); });
}

bool CaptureMethods::loadScan(qint64 account, qint64 scanId, OpenScan *scan)
{
    // The account is part of the query, so another account's scan looks like one that does not
    // exist. The lock ends with this method: the state read here may be out of date by the time
    // the caller acts on it, which is why recalcFingers loads the scan a second time.
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    auto st = m_core.db().prepare("SELECT exptype, state, chipid FROM scans WHERE id = ? AND account = ?");
    st->bind(1, scanId).bind(2, account);
    if (!st->next())
        return false;
    scan->exptype = int(st->integer(0));
    scan->state = int(st->integer(1));
    scan->chipId = st->text(2);
    return true;
}

QJsonObject CaptureMethods::startExperiment(RpcCall &call)
{
    const qint64 cardId = call.integer(QStringLiteral("cardid"));
    const qint64 exptype = call.integer(QStringLiteral("exptype"));
    const QString comments = call.text(QStringLiteral("comments"), QString());
    const QString chipId = call.text(QStringLiteral("chipid"), QString());
    if (!m_core.ownsCard(call.account(), cardId))
        throw RpcRefusal { 6 };
    // A scan that cannot be created is told by the retid of -1, not by the errorcode, which is 0
    // in both answers.
    const QJsonObject cannotCreate { { QStringLiteral("errorcode"), 0 }, { QStringLiteral("retid"), -1 } };
    qint64 id = 0;
    if (exptype != 2 && exptype != 4 && exptype != 8)
        return cannotCreate;
    {
        std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
        auto st = m_core.db().prepare(
            "INSERT INTO scans(account, card, exptype, dt, comments, chipid, state, modified) "
            "VALUES(?, ?, ?, ?, ?, ?, 0, ?)");
        st->bind(1, call.account())
            .bind(2, cardId)
            .bind(3, exptype)
            .bind(4, ServerCore::now())
            .bind(5, comments)
            .bind(6, chipId)
            .bind(7, ServerCore::now());
        if (!st->exec())
            return cannotCreate;
        // Read under the same lock as the insert; otherwise an insert from another thread could
        // come between and supply its own id.
        id = m_core.db().lastInsertId();
    }
    m_core.touchDevice(chipId, 1, 0, false, false);
    return { { QStringLiteral("errorcode"), 0 }, { QStringLiteral("retid"), id } };
}

FingerAnalysis CaptureMethods::analyseFinger(const QString &chipId, const FingerImage &image,
                                             QString *calibrationKey)
{
    bool read = false;
    // The device type comes from the text posted with this picture, so each image is judged by the
    // calibration looked up for its own type. The key is handed out even when the reading failed.
    const ScanCalibration calibration
        = m_core.calibrationFor(chipId, AddData::deviceType(image.adddata), &read);
    *calibrationKey = calibration.key();
    if (!read) {
        // Analysed under the defaults, the picture would be stored as judged under a calibration
        // the chip may not have.
        FingerAnalysis unread;
        unread.failed = true;
        return unread;
    }
    return m_core.engine().analyseFinger(image, calibration);
}

bool CaptureMethods::writeFinger(qint64 scanId, const FingerImage &image, const FingerAnalysis &analysis,
                                 const QString &calibrationKey)
{
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    if (analysis.code == 4) {
        // An unreadable repeat replaces the earlier image too: the scan now lacks that finger.
        auto st = m_core.db().prepare("DELETE FROM images WHERE scan = ? AND slot = ?");
        st->bind(1, scanId).bind(2, image.slot);
        return st->exec();
    }
    auto st = m_core.db().prepare("INSERT OR REPLACE INTO images(scan, slot, finger, png, adddata, ellipse, "
                                  "node, code, analysis, calkey) "
                                  "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bindImageRow(*st, scanId, image, analysis, calibrationKey);
    return st->exec();
}

// The analysis runs before writeFinger takes the lock, so a slow picture does not hold up the
// store, unless the caller already holds the lock as uploadExperiment does.
FingerAnalysis CaptureMethods::storeFinger(qint64 scanId, const QString &chipId, const FingerImage &image)
{
    QString calibrationKey;
    const FingerAnalysis analysis = analyseFinger(chipId, image, &calibrationKey);
    // The server's own failure, not the picture's: answered as one, and the image this one would
    // replace stays.
    if (analysis.failed)
        throw RpcError { -32603, QStringLiteral("Internal error: the image could not be analysed") };
    // For code 4 a failed delete is not raised: the client hears that the picture is unreadable
    // either way.
    if (!writeFinger(scanId, image, analysis, calibrationKey) && analysis.code != 4)
        throw RpcError { -32603, QStringLiteral("Internal error: image not stored") };
    return analysis;
}

QJsonObject CaptureMethods::postNewFinger(RpcCall &call)
{
    const qint64 scanId = call.integer(QStringLiteral("expid"));
    const qint64 exptype = call.integer(QStringLiteral("exptype"));
    const qint64 finger = call.integer(QStringLiteral("expfinger"));
    const QString adddata = call.text(QStringLiteral("adddata"), QString());
    const QString chipId = call.text(QStringLiteral("chipid"), QString());
    bool decoded = false;
    const QByteArray png = decodeBase64(call.text(QStringLiteral("exppic")), &decoded);
    if (!decoded)
        throw RpcError { -32602, QStringLiteral("Invalid params: exppic") };
    // Tested as a 64-bit number before the cast to int, so a huge value cannot be cut down into
    // the range 0 to 9.
    if (finger < 0 || finger > 9)
        throw RpcError { -32602, QStringLiteral("Invalid params: expfinger") };
    OpenScan scan;
    if (!loadScan(call.account(), scanId, &scan) || scan.exptype != exptype || scan.state == kStateCalculated)
        throw badScan();

    FingerImage image;
    image.finger = int(finger);
    image.slot = int(finger);
    // In a scan of kind 8 the client numbers its images, and one finger may appear in several
    // slots: adddata starting with 12, posted with finger 3, gives slot 12 and finger 3. In the
    // other kinds the finger is the slot, so a repeated finger replaces the earlier picture.
    if (scan.exptype == 8) {
        image.slot = AddData::imageIndex(adddata);
        if (image.slot < 0)
            throw RpcError { -32602, QStringLiteral("Invalid params: adddata") };
    }
    image.png = png;
    image.adddata = adddata;
    image.ellipseText = AddData::ellipse(adddata);
    // The chip recorded when the scan was started wins over the posted one, which keeps the
    // fingers of a scan on one chip. The posted chip counts just for a scan started without any.
    const FingerAnalysis analysis = storeFinger(scanId, scan.chipId.isEmpty() ? chipId : scan.chipId, image);
    m_core.touchDevice(scan.chipId.isEmpty() ? chipId : scan.chipId, 0, 1, true, false);
    QJsonObject result { { QStringLiteral("errorcode"), analysis.code } };
    if (analysis.code != 4)
        result.insert(QStringLiteral("outputstr"), ellipseText(analysis));
    return result;
}

int CaptureMethods::removeFinger(RpcCall &call)
{
    const qint64 scanId = call.integer(QStringLiteral("expid"));
    const qint64 num = call.integer(QStringLiteral("num"));
    OpenScan scan;
    if (!loadScan(call.account(), scanId, &scan))
        return 6;
    if (scan.exptype != 8 || scan.state == kStateCalculated)
        return 5;
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    auto st = m_core.db().prepare("DELETE FROM images WHERE scan = ? AND slot = ?");
    st->bind(1, scanId).bind(2, num);
    // Removing a slot that holds no image also answers 0, since a DELETE that matches no row still
    // succeeds.
    return st->exec() ? 0 : 5;
}

int CaptureMethods::recalcFingers(RpcCall &call)
{
    const qint64 scanId = call.integer(QStringLiteral("expid"));
    const qint64 finger = call.integer(QStringLiteral("fingernum"));
    const QString ellipse = call.text(QStringLiteral("ellipse"), QString());
    if (finger < 0 || finger > 9)
        return 5;
    // Only the images of a one-finger scan still being taken change their finger, as only they are
    // removed one by one: any other scan would lose the fingers its calculation needs.
    OpenScan scan;
    if (!loadScan(call.account(), scanId, &scan))
        return 6;
    if (scan.exptype != 8 || scan.state == kStateCalculated)
        return 5;
    // The ellipse arrives here without its word and braces. They are put around it so that the
    // parser for posted data checks it: 1|2|3|4 is refused for having four numbers instead of
    // five.
    if (!ellipse.isEmpty() && AddData::ellipse(QStringLiteral("ellipse{%1}").arg(ellipse)).isEmpty())
        return 5;
    // The images as stored: slot, picture, posted data and ellipse.
    auto storedImages = [&](QVector<FingerImage> *images) {
        std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
        // The stored finger is not read, because the caller sets a new one on each image. The
        // order by slot lets two readings be compared place by place.
        auto st = m_core.db().prepare(
            "SELECT slot, png, adddata, ellipse FROM images WHERE scan = ? ORDER BY slot");
        st->bind(1, scanId);
        while (st->next()) {
            FingerImage image;
            image.slot = int(st->integer(0));
            image.png = st->blob(1);
            image.adddata = st->text(2);
            image.ellipseText = st->text(3);
            images->append(image);
        }
        // next returns false at the end of the rows and on an error alike; ok tells the two apart.
        return st->ok();
    };
    QVector<FingerImage> stored;
    if (!storedImages(&stored))
        return 5;
    // Analysed before the store's lock is taken, as a posted finger is; then every image is
    // written in one step, so that a failure on the way leaves the scan as it was instead of some
    // images under the new finger and the rest under the old one. An image the analysis cannot
    // judge (unreadable, or the analysis could not run) fails the whole step: the scan keeps it.
    QVector<FingerImage> images;
    QVector<FingerAnalysis> analyses;
    QStringList calibrationKeys;
    for (FingerImage image : qAsConst(stored)) {
        image.finger = int(finger);
        // Without an ellipse each picture goes back to its own as posted, or to the fitting: the
        // stored one may be the manual ellipse of an earlier recalculation.
        image.ellipseText = ellipse.isEmpty() ? AddData::ellipse(image.adddata) : ellipse;
        QString calibrationKey;
        const FingerAnalysis analysis = analyseFinger(scan.chipId, image, &calibrationKey);
        // Nothing has been written up to here, so this return leaves the stored images as they
        // were.
        if (analysis.failed || analysis.code == 4)
            return 5;
        images.append(image);
        analyses.append(analysis);
        calibrationKeys.append(calibrationKey);
    }
    // Held from the comparison to the commit, so no other thread can change the images in between.
    // storedImages, loadScan and writeFinger take the same lock again, which needs it to be
    // recursive.
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    // Declared after the lock and therefore destroyed before it: on an early return the
    // transaction ends while the lock is still held.
    ServerDatabase::Transaction transaction(m_core.db());
    if (!transaction.begun())
        return 5;
    // A client may have removed, posted or calculated meanwhile: the new finger is written only
    // over the very images analysed, or it would undo that change (a removed image back, an
    // image posted since under its old analysis). The client is told, and may ask again.
    QVector<FingerImage> now;
    OpenScan current;
    if (!storedImages(&now) || !loadScan(call.account(), scanId, &current)
        || current.state == kStateCalculated || now.size() != stored.size())
        return 5;
    // Both lists have the same length and are sorted by slot, so the same place must hold the same
    // image. A single difference gives up the whole recalculation.
    for (int i = 0; i < now.size(); ++i) {
        const FingerImage &was = stored.at(i);
        const FingerImage &is = now.at(i);
        if (is.slot != was.slot || is.png != was.png || is.adddata != was.adddata
            || is.ellipseText != was.ellipseText)
            return 5;
    }
    // The three lists were filled together in the loop above, so one index serves them all.
    for (int i = 0; i < images.size(); ++i) {
        // A failed statement ends the work at once: SQLite may have undone the transaction, and
        // whatever came after would stand alone.
        if (!writeFinger(scanId, images.at(i), analyses.at(i), calibrationKeys.at(i)))
            return 5;
    }
    return transaction.commit() ? 0 : 5;
}

// Does not check the account; the caller must have done so. The lock is held while the engine
// works, so the images read here are still the stored ones when the state is written.
int CaptureMethods::calculate(qint64 scanId)
{
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    auto scanRow = m_core.db().prepare("SELECT exptype, chipid FROM scans WHERE id = ?");
    scanRow->bind(1, scanId);
    if (!scanRow->next())
        return 6;
    const int exptype = int(scanRow->integer(0));
    const QString chipId = scanRow->text(1);

    QVector<FingerImage> images;
    QVector<ScanNode> nodes;
    QSet<int> fingers;
    auto st = m_core.db().prepare(
        "SELECT slot, finger, png, adddata, ellipse, node, analysis, calkey FROM images WHERE scan = ? "
        "ORDER BY slot");
    st->bind(1, scanId);
    // Columns are counted from 0 in the order of the SELECT, whereas bind counts from 1. A column
    // added in the middle shifts the numbers after it.
    while (st->next()) {
        FingerImage image;
        image.slot = int(st->integer(0));
        image.finger = int(st->integer(1));
        image.png = st->blob(2);
        image.adddata = st->text(3);
        image.ellipseText = st->text(4);
        // The calibration key is of use just together with the analysis bytes, so both are left
        // empty when the row has none.
        if (!st->isNull(6)) {
            image.analysis = st->blob(6);
            image.analysisCalibration = st->text(7);
        }
        ScanNode node;
        // A stored node that cannot be parsed ends the calculation before the UPDATE, so the
        // scan's state does not change.
        if (!ScanNode::parse(st->text(5), &node))
            return 5;
        images.append(image);
        nodes.append(node);
        fingers.insert(image.finger);
    }
    // A read cut short would calculate the scan from part of its images.
    if (!st->ok() || !isComplete(exptype, fingers, images.size()))
        return 5;

    QString result;
    bool read = false;
    const bool ok = calculateResult(exptype, chipId, images, nodes, &result, &read);
    // A calibration that could not be read says nothing of the scan: it stays as it was.
    if (!read)
        return 5;
    auto update = m_core.db().prepare("UPDATE scans SET state = ?, result = ?, modified = ? WHERE id = ?");
    // Place 2 is bound apart because a failed calculation stores NULL, which also clears the
    // result of an earlier successful one. The state becomes failed, and the client still gets 5.
    update->bind(1, ok ? kStateCalculated : kStateFailed).bind(3, ServerCore::now()).bind(4, scanId);
    if (ok)
        update->bind(2, result);
    else
        update->bindNull(2);
    if (!update->exec())
        return 5;
    return ok ? 0 : 5;
}

// Works out a full scan without writing to the store; addPreparedScan inserts the outcome later.
// On false the scan may be partly filled and must not be handed on.
bool CaptureMethods::prepareFullScan(const QString &chipId, const QVector<FingerImage> &images,
                                     PreparedScan *scan)
{
    // As posted fingers and the scan's calculation would store and read them back.
    scan->chipId = chipId;
    QVector<ScanNode> nodes;
    QSet<int> fingers;
    for (const FingerImage &posted : images) {
        bool read = false;
        const ScanCalibration calibration
            = m_core.calibrationFor(chipId, AddData::deviceType(posted.adddata), &read);
        if (!read)
            return false;
        const FingerAnalysis analysis = m_core.engine().analyseFinger(posted, calibration);
        // An unreadable picture is left out rather than reported here. Ten pictures with one of
        // them unreadable leave nine, and isComplete then makes the method return false.
        if (analysis.code == 4)
            continue;
        FingerImage image = posted;
        if (!analysis.analysis.isEmpty()) {
            image.analysis = analysis.analysis;
            image.analysisCalibration = calibration.key();
        }
        ScanNode node;
        if (!ScanNode::parse(analysis.node.toXml(), &node))
            return false;
        // images, analyses and calibrationKeys grow together, because addPreparedScan reads all
        // three by the same index.
        scan->images.append(image);
        scan->analyses.append(analysis);
        nodes.append(node);
        fingers.insert(image.finger);
        scan->calibrationKeys.append(calibration.key());
    }
    bool read = false;
    // The order matters: calculateResult takes the first image of the list, so the completeness
    // test has to come before it.
    return isComplete(2, fingers, scan->images.size())
        && calculateResult(2, chipId, scan->images, nodes, &scan->result, &read);
}

bool CaptureMethods::isComplete(int exptype, const QSet<int> &fingers, int count)
{
    // Both tests are needed. The set ignores repeats, so eleven images with one finger twice would
    // still give the full set; the count of 10 refuses them.
    if (exptype == 2)
        return fingers == QSet<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } && count == 10;
    // The engine takes 8 as the left finger and the other one as the right, so one of each must be
    // there.
    if (exptype == 4)
        return fingers == QSet<int> { 3, 8 } && count == 2;
    // A list has no fixed fingers; one image is enough. Kinds other than 2, 4 and 8 are not
    // complete with any images.
    return exptype == 8 && count > 0;
}

bool CaptureMethods::calculateResult(int exptype, const QString &chipId, const QVector<FingerImage> &images,
                                     const QVector<ScanNode> &nodes, QString *xml, bool *read)
{
    // One calibration serves the whole scan, chosen by the device type of the first image, so
    // images must not be empty. When read comes back false the scan itself was not judged, and
    // calculate leaves its state alone.
    const ScanCalibration calibration
        = m_core.calibrationFor(chipId, AddData::deviceType(images.first().adddata), read);
    if (!*read)
        return false;
    ScanNode section;
    QString error;
    if (!m_core.engine().calculate(exptype, images, nodes, calibration, &section, &error))
        return false;
    ScanNode result(QStringLiteral("result"));
    result.addChild(section);
    *xml = result.toXml();
    return true;
}

// Returns the id of the new scan, or 0 on failure. The caller must have a transaction open: the
// scan row goes in before its images, and a failed image would otherwise leave a calculated scan
// behind with some of its pictures missing.
qint64 CaptureMethods::addPreparedScan(qint64 account, qint64 card, qint64 dt, const PreparedScan &scan)
{
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    auto st = m_core.db().prepare(
        "INSERT INTO scans(account, card, exptype, dt, comments, chipid, state, result, modified) "
        "VALUES(?, ?, 2, ?, '', ?, ?, ?, ?)");
    st->bind(1, account)
        .bind(2, card)
        .bind(3, dt)
        .bind(4, scan.chipId)
        .bind(5, kStateCalculated)
        .bind(6, scan.result)
        .bind(7, ServerCore::now());
    if (!st->exec())
        return 0;
    const qint64 id = m_core.db().lastInsertId();
    for (int i = 0; i < scan.images.size(); ++i) {
        const FingerImage &image = scan.images.at(i);
        const FingerAnalysis &analysis = scan.analyses.at(i);
        auto add = m_core.db().prepare("INSERT INTO images(scan, slot, finger, png, adddata, ellipse, node, "
                                       "code, analysis, calkey) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        bindImageRow(*add, id, image, analysis, scan.calibrationKeys.at(i));
        // A failed statement ends the caller's work at once: SQLite may have undone its
        // transaction, and whatever came after would stand alone.
        if (!add->exec())
            return 0;
    }
    return id;
}

int CaptureMethods::calcExp(RpcCall &call)
{
    const qint64 scanId = call.integer(QStringLiteral("expid"));
    OpenScan scan;
    if (!loadScan(call.account(), scanId, &scan))
        return 6;
    // calculate checks neither the account nor, by name, the kind, so both are settled here. A
    // scan of kind 1 gets its result during the upload and has no pictures to calculate from. A
    // scan already calculated may be calculated again.
    if (scan.exptype != 2 && scan.exptype != 4 && scan.exptype != 8)
        return 5;
    return calculate(scanId);
}

int CaptureMethods::updateComments(RpcCall &call)
{
    const qint64 scanId = call.integer(QStringLiteral("expid"));
    const QString comments = call.text(QStringLiteral("comments"));
    // Taken before the ownership test, so the scan cannot change hands or go away between the test
    // and the update. The state is not looked at: comments may be changed on a calculated scan
    // too.
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    if (!m_core.ownsScan(call.account(), scanId))
        return 6;
    auto st = m_core.db().prepare("UPDATE scans SET comments = ?, modified = ? WHERE id = ?");
    st->bind(1, comments).bind(2, ServerCore::now()).bind(3, scanId);
    return st->exec() ? 0 : 5;
}

// Returns a card id, or the reply code with a minus sign: -6 for a card that is not the account's,
// -5 for missing data or a failed insert. The caller must hold the store's lock, and should have a
// transaction open since a card may be added here.
qint64 CaptureMethods::cardForUpload(RpcCall &call, const QJsonObject &fields)
{
    const qint64 cardId = call.integer(QStringLiteral("cardid"), -1);
    // An id of 0 or less, including the default -1, means that no card was chosen, and the card is
    // then looked up by the person's details.
    if (cardId > 0)
        return m_core.ownsCard(call.account(), cardId) ? cardId : -6;
    const QString name = fields.value(QStringLiteral("name")).toString().trimmed();
    const qint64 sex = fields.value(QStringLiteral("sex")).toInt() ? 1 : 0;
    // A text that is not a real day, such as 2001-02-30, is emptied, and the card is then searched
    // for and stored with an empty birthday instead of being refused.
    QString birthday = fields.value(QStringLiteral("birthday")).toString();
    if (!QDate::fromString(birthday, QStringLiteral("yyyy-MM-dd")).isValid())
        birthday.clear();
    if (name.isEmpty())
        return -5;
    // Uses the oldest id when several cards match. A new card is made just when none does, so
    // repeated uploads for one person end up on the same card.
    auto find = m_core.db().prepare("SELECT id FROM cards WHERE account = ? AND TRIM(name) = ? AND sex = ? "
                                    "AND birthday = ? ORDER BY id LIMIT 1");
    find->bind(1, call.account()).bind(2, name).bind(3, sex).bind(4, birthday);
    if (find->next())
        return find->integer(0);
    auto add = m_core.db().prepare("INSERT INTO cards(account, name, sex, birthday) VALUES(?, ?, ?, ?)");
    add->bind(1, call.account()).bind(2, name).bind(3, sex).bind(4, birthday);
    return add->exec() ? m_core.db().lastInsertId() : -5;
}

int CaptureMethods::uploadExperiment(RpcCall &call)
{
    const qint64 exptype = call.integer(QStringLiteral("exptype"));
    const QString expdata = call.text(QStringLiteral("expdata"));
    const QString comments = call.text(QStringLiteral("comments"), QString());
    const QString chipId = call.text(QStringLiteral("chipid"), QString());
    const qint64 created = call.integer(QStringLiteral("created"), ServerCore::now());
    const qint64 length = call.integer(QStringLiteral("explength"), 0);
    const QJsonObject fields = call.has(QStringLiteral("fieldsarray"))
        ? call.object(QStringLiteral("fieldsarray"))
        : QJsonObject();
    // Kind 3 is not a scan: its expdata is a JSON object with a calibration, stored without a card
    // or a scan row.
    if (exptype == 3) {
        const QJsonDocument doc = JsonGuard::parse(expdata.toUtf8());
        return doc.isObject() ? m_core.storeCalibration(doc.object()) : 5;
    }
    if (exptype != 1 && exptype != 2 && exptype != 4 && exptype != 8)
        return 5;

    // Held to the end of the method, picture analyses included, so other users of the store wait
    // for the whole upload.
    std::lock_guard<std::recursive_mutex> lock(m_core.db().mutex());
    ServerDatabase::Transaction transaction(m_core.db());
    // 5 would tell the client its data is wrong, and it would give up on a scan the store only
    // could not take now: the store's failure keeps the scan with the client for a later upload.
    if (!transaction.begun())
        throw RpcError { -32603, QStringLiteral("Internal error: the store is busy") };
    const qint64 card = cardForUpload(call, fields);
    if (card < 0)
        return int(-card);
    // A client that timed out sends the same upload again; the first one stands.
    const QString dedupe = QStringLiteral("%1|%2|%3|%4").arg(exptype).arg(created).arg(chipId).arg(card);
    // Just a calculated scan counts as already uploaded, so one that was left open or failed does
    // not block a new attempt.
    auto seen = m_core.db().prepare("SELECT 1 FROM scans WHERE account = ? AND dedupe = ? AND state = 1");
    seen->bind(1, call.account()).bind(2, dedupe);
    if (seen->next())
        return 0;

    // The row starts as open with state 0 and becomes calculated further down. Returns before the
    // commit leave it uncommitted, together with a card added for it.
    auto insert = m_core.db().prepare(
        "INSERT INTO scans(account, card, exptype, dt, length, comments, expdata, chipid, "
        "state, modified, dedupe) VALUES(?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)");
    insert->bind(1, call.account())
        .bind(2, card)
        .bind(3, exptype)
        .bind(4, created)
        .bind(5, exptype == 1 ? length : 0)
        .bind(6, comments)
        .bind(7, exptype == 1 ? expdata : QString())
        .bind(8, chipId)
        .bind(9, ServerCore::now())
        .bind(10, dedupe);
    if (!insert->exec())
        return 5;
    const qint64 scanId = m_core.db().lastInsertId();

    // Kind 1 has no pictures: its result is built straight from the uploaded text, so neither
    // storeFinger nor calculate is involved.
    if (exptype == 1) {
        ScanNode section;
        if (!EnvironmentSeries::build(1, expdata, &section))
            return 5;
        ScanNode result(QStringLiteral("result"));
        result.addChild(section);
        auto done = m_core.db().prepare("UPDATE scans SET state = 1, result = ? WHERE id = ?");
        done->bind(1, result.toXml()).bind(2, scanId);
        if (!done->exec())
            return 5;
        m_core.touchDevice(chipId, 1, 0, false, false);
        return transaction.commit() ? 0 : 5;
    }

    const QStringList records = expdata.split(QStringLiteral("!expdatasplitter!"), Qt::SkipEmptyParts);
    // -1 stands for a list of no fixed length, which may hold from 1 to 1000 records.
    const int expected = exptype == 2 ? 10 : (exptype == 4 ? 2 : -1);
    if (records.isEmpty() || (expected > 0 && records.size() != expected) || records.size() > 1000)
        return 5;
    int nextIndex = 0;
    for (const QString &record : records) {
        // Field 0 is the finger, 3 the picture and 4 the optional adddata; fields 1 and 2 are not
        // read. Empty fields are dropped before counting, so the sender must fill the ones ahead
        // of the picture for it to be found in place 3.
        const QStringList f = record.split(QStringLiteral("!expdatasplitter_int!"), Qt::SkipEmptyParts);
        if (f.size() < 4)
            return 5;
        bool okFinger = false, decoded = false;
        const int finger = f.at(0).toInt(&okFinger);
        const QByteArray png = decodeBase64(f.at(3), &decoded);
        if (!okFinger || finger < 0 || finger > 9 || !decoded)
            return 5;
        FingerImage image;
        image.finger = finger;
        image.adddata = f.size() > 4 ? f.at(4) : QString();
        image.ellipseText = AddData::ellipse(image.adddata);
        image.png = png;
        image.slot = finger;
        if (exptype == 8) {
            // A record without an index of its own takes the slot after the previous record's: an
            // index of 4 followed by two records without one gives the slots 4, 5 and 6.
            const int index = AddData::imageIndex(image.adddata);
            image.slot = index >= 0 ? index : nextIndex;
            nextIndex = image.slot + 1;
        }
        // An unreadable picture refuses the whole upload with 5. An engine or store failure leaves
        // storeFinger as an exception instead, so the client gets an internal error and not a
        // verdict on its data.
        if (storeFinger(scanId, chipId, image).code == 4)
            return 5;
    }
    // Reads back the rows written above, within the still open transaction. Ten records that
    // repeat a finger pass the count test but are refused here, because isComplete finds another
    // finger missing.
    if (calculate(scanId) != 0)
        return 5;
    m_core.touchDevice(chipId, 1, records.size(), false, false);
    return transaction.commit() ? 0 : 5;
}
