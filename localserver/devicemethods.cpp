/*
 * Registers four remote calls with the dispatcher, each a lambda that reads its parameters from
 * the call and works through ServerCore. Calibration overrides come from a JSON file read anew on
 * each call, so an edit takes effect without a restart, while device statistics and shares go
 * through the database under its mutex. A share is checked, stored under a random token and
 * answered with a link; DownloadService::share later finds the row by that token. Refused input
 * leaves a handler as a thrown RpcRefusal or RpcError, not as a result.
 */
#include "devicemethods.h"

#include "rpcdispatcher.h"
#include "servercore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <sodium.h>

namespace {

// Only these keys pass from the override file to the device. Others are dropped silently, so a new
// parameter has no effect until it is listed here.
const char *const kCalibrationParams[] = { "delayTime",
                                           "numImages",
                                           "numImagesFirstCheck",
                                           "delay",
                                           "startBrightness",
                                           "startContrast",
                                           "startBlackLevel",
                                           "spectrumMin",
                                           "spectrumMinDelta",
                                           "blackLevelStep",
                                           "blackLevelStepContrast",
                                           "spectrumWidth",
                                           "contrastStep",
                                           "maxRetriesCount",
                                           "targetArea",
                                           "lowAreaBound",
                                           "highAreaBound",
                                           "lowAreaBoundFirst",
                                           "highAreaBoundFirst",
                                           "pulseK",
                                           "lowPowerLevel",
                                           "midPowerLevel",
                                           "highPowerLevel",
                                           "powerDelta" };

// Measured against the Base64 text, not the decoded bytes: 48 MiB of text is 50,331,648
// characters, which hold at most 36 MiB of content.
constexpr int kMaxShareBytes = 48 << 20;

// Per-chip overrides from "calibration-params.json" in the data folder: {"<chipid>": {...}}.
QJsonObject calibrationOverrides(const ServerCore &core, const QString &chipId)
{
    QFile file(QDir(core.options().dataDir).filePath(QStringLiteral("calibration-params.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Text that does not parse gives an empty object, so one syntax error drops the overrides of
    // every chip, not just of one.
    const QJsonObject all = QJsonDocument::fromJson(file.read(1 << 20)).object();
    const QJsonObject chip = all.value(chipId).toObject();
    QJsonObject out;
    for (const char *name : kCalibrationParams) {
        // A missing key gives an undefined value, which fails the number test just as a quoted
        // "12" does. Either way the key is left out of the answer.
        const QJsonValue v = chip.value(QLatin1String(name));
        if (v.isDouble())
            out.insert(QLatin1String(name), v);
    }
    return out;
}

// Sixteen independent draws from 57 characters give about 93 bits. The token is all a reader needs
// to fetch a share, so it has to stay hard to guess.
QString randomToken()
{
    // Leaves out I, O, l, 0 and 1, which are easily confused when read. The array size is 58 with
    // the closing NUL; subtracting one keeps the draws within 0 to 56.
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString token;
    for (int i = 0; i < 16; ++i)
        token += QLatin1Char(alphabet[randombytes_uniform(sizeof(alphabet) - 1)]);
    return token;
}

} // namespace

// The handlers hold `core` by reference, so it must outlive every call made through the
// dispatcher.
void DeviceMethods::registerWith(RpcDispatcher &dispatcher, ServerCore &core)
{
    using C = RpcDispatcher::Convention;
    dispatcher.add(QStringLiteral("cal_calibrationParams"), C::Object, [&core](RpcCall &call) {
        QJsonObject result = calibrationOverrides(core, call.text(QStringLiteral("chipid"), QString()));
        result.insert(QStringLiteral("errorcode"), 0);
        return result;
    });
    dispatcher.add(QStringLiteral("cal_setCalibration"), C::Number,
                   [&core](RpcCall &call) { return core.storeCalibration(call.params()); });
    dispatcher.add(QStringLiteral("dev_getDeviceInfo"), C::Object, [&core](RpcCall &call) {
        const QString chipId = call.text(QStringLiteral("chipid"));
        // These zeros are the answer for a chip that has no row, so a device not yet known still
        // gets a complete object.
        QJsonObject info { { QStringLiteral("firststart"), 0 },
                           { QStringLiteral("laststart"), 0 },
                           { QStringLiteral("lastcalibration"), 0 },
                           { QStringLiteral("expcount"), 0 },
                           { QStringLiteral("scancount"), 0 } };
        // Held until the handler returns, so it covers the column reads as well as the query.
        std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
        auto st = core.db().prepare("SELECT firststart, laststart, lastcalibration, expcount, scancount "
                                    "FROM devices WHERE chipid = ?");
        st->bind(1, chipId);
        if (st->next()) {
            info = { { QStringLiteral("firststart"), st->integer(0) },
                     { QStringLiteral("laststart"), st->integer(1) },
                     { QStringLiteral("lastcalibration"), st->integer(2) },
                     { QStringLiteral("expcount"), st->integer(3) },
                     { QStringLiteral("scancount"), st->integer(4) } };
        }
        return QJsonObject { { QStringLiteral("errorcode"), 0 }, { QStringLiteral("deviceinfo"), info } };
    });
    dispatcher.add(QStringLiteral("share_put"), C::Object, [&core](RpcCall &call) {
        const QString type = call.text(QStringLiteral("type"), QString());
        const QString title = call.text(QStringLiteral("title"), QString());
        const QString image = call.text(QStringLiteral("image"));
        // Tested before decoding, so an oversized text costs no second buffer.
        if (image.size() > kMaxShareBytes)
            throw RpcRefusal { 5 };
        // Without the abort option Qt skips characters outside the Base64 alphabet, and a damaged
        // upload would decode to different bytes instead of being refused.
        auto decoded
            = QByteArray::fromBase64Encoding(image.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            throw RpcError { -32602, QStringLiteral("Invalid params: image") };
        // Anything other than exactly "pdf", an empty type included, is handled as PNG.
        const bool pdf = type == QLatin1String("pdf");
        const QByteArray &content = decoded.decoded;
        // The content must open with the signature of its kind, because the stored type later
        // decides the content type the share is served with.
        if ((pdf && !content.startsWith("%PDF")) || (!pdf && !content.startsWith("\x89PNG\r\n\x1a\n")))
            throw RpcRefusal { 5 };
        const QString token = randomToken();
        std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
        auto st = core.db().prepare("INSERT INTO shares(token, content, type, title) VALUES(?, ?, ?, ?)");
        st->bind(1, token)
            .bind(2, content)
            .bind(3, pdf ? QStringLiteral("pdf") : QStringLiteral("png"))
            .bind(4, title);
        // A failed insert ends the call here, so no link is handed out for a row that was not
        // written.
        if (!st->exec())
            throw RpcRefusal { 5 };
        return QJsonObject { { QStringLiteral("errorcode"), 0 },
                             { QStringLiteral("url"), core.baseUrl() + QStringLiteral("/share/") + token } };
    });
}
