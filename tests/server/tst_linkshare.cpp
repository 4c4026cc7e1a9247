/*
 * Tests the sharing of a result, from the share button's menu through the upload to the link
 * dialog or a social network page. A server fixture runs inside the test and takes the uploads,
 * and the links it hands out are fetched again to compare the content. The link opener is replaced
 * by one that records URLs, and dialogs are answered by a ScriptedDialogHandler, so no browser or
 * waiting window is involved. Smaller tests cover the parts on their own: which links may be
 * opened, how QR modules are scaled, and how page addresses are encoded. The server address and
 * the recorded state are shared by the whole class and are set again before each test.
 */
#include "appconfig.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "linkopener.h"
#include "networkmanager.h"
#include "overlaywidget.h"
#include "qrcodegenerator.h"
#include "scripteddialoghandler.h"
#include "servercore.h"
#include "serverfixture.h"
#include "sharebutton.h"
#include "sharehelper.h"
#include "sharelinkdialog.h"
#include "utils.h"

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QTcpServer>
#include <QToolButton>
#include <QtTest>

namespace {

// Reads a QR picture the way a phone would, with a quiet zone around it.
QString decodeQr(const QImage &code, const QString &folder)
{
    // Adds 40 white pixels on each side, so a 200-pixel code becomes a 280-pixel picture.
    QImage padded(code.width() + 80, code.height() + 80, QImage::Format_RGB32);
    padded.fill(Qt::white);
    QPainter painter(&padded);
    painter.drawImage(40, 40, code);
    // Painting has to end before the image is saved, because the painter is still active on it
    // until then.
    painter.end();
    const QString path = folder + QStringLiteral("/qr.png");
    // Failures come back as bracketed text that no link can equal, so the caller's comparison
    // fails and shows the reason in its message.
    if (!padded.save(path))
        return QStringLiteral("(not saved)");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), { QStringLiteral("--raw"), QStringLiteral("-q"), path });
    // Also false when the program cannot be started, so these tests need zbarimg on the search
    // path.
    if (!zbar.waitForFinished(30000))
        return QStringLiteral("(zbarimg did not run)");
    // With --raw the output is just the decoded text followed by a line break, which trimmed()
    // removes.
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

qrcodegen::QrCode codeOfVersion(const char *text, int version)
{
    // Passing the same minimum and maximum version pins the size, which would otherwise be the
    // smallest that holds the text. A code has 17 + 4 * version modules per side, so versions 1, 2
    // and 3 give 21, 25 and 29.
    return qrcodegen::QrCode::encodeSegments(qrcodegen::QrSegment::makeSegments(text),
                                             qrcodegen::QrCode::Ecc::MEDIUM, version, version);
}

} // namespace

class TestLinkShare : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void linkSchemes_data();
    void linkSchemes();
    void qrImage_data();
    void qrImage();
    void qrLengthLimit();
    void sharePages_data();
    void sharePages();
    void buttonMenu();
    void shareLinkWithQrCode();
    void shareToNetworks_data();
    void shareToNetworks();
    void shareFailures_data();
    void shareFailures();
    void linkDialogEscapesLink();

private:
    // URLs that passed the opener's checks and reached the replacement installed in
    // initTestCase(); a refused link leaves no entry.
    QList<QUrl> m_opened;
    QTemporaryDir m_dir;
    ServerFixture m_fixture;
    // Unlike the content, type and call count, the title is not reset by init(), so a test that
    // changes it must put it back.
    QString m_title = QStringLiteral("Result picture");
    QString m_content;
    QString m_type;
    int m_contentCalls = 0;
};

void TestLinkShare::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_fixture.start());
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    DebugLogger::instance()->setLogPath(m_dir.filePath(QStringLiteral("logs")));
    ContentSourceManager::instance()->setLoginPass(QStringLiteral("alice"),
                                                   md5(QStringLiteral("alice-pass")));
    // Stays in place for the whole class. Returning true reports the link as opened, so
    // LinkOpener::open() gives false only when it refuses the link itself.
    LinkOpener::setOpener([this](const QUrl &url) {
        m_opened << url;
        return true;
    });
}

void TestLinkShare::init()
{
    // Needed before each test because the "no server" row points the address at a closed port. As
    // in that row, setCountry() comes after the new address.
    AppConfig::instance()->setValue(QStringLiteral("server/address"), m_fixture.base());
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    // A fault set by one row of shareFailures() would otherwise make the uploads of later tests
    // fail.
    m_fixture.server().core().faults().clear();
    m_opened.clear();
    // The share callback supplies base64 text, not raw bytes. The same picture is built again
    // later to compare it with what the server hands out.
    m_content = QString::fromLatin1(ServerFixture::fingerPng(3).toBase64());
    m_type.clear();
    m_contentCalls = 0;
}

void TestLinkShare::linkSchemes_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");

    QTest::newRow("https") << "https://example.org/a?b=c" << true;
    // QUrl turns the scheme into lower case, so the spelling of the link must not matter.
    QTest::newRow("http upper case") << "HTTP://example.org/" << true;
    QTest::newRow("mailto") << "mailto:news@example.org" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
    QTest::newRow("other program") << "myapp://run?x=1" << false;
    // Has no scheme at all, so it must be refused even though it looks like a path on the share
    // server.
    QTest::newRow("relative") << "/share/abc" << false;
    // An allowed scheme is not enough: with three slashes the host is empty and the rest is only a
    // path.
    QTest::newRow("http without host") << "http:///etc/passwd" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLinkShare::linkSchemes()
{
    QFETCH(QString, link);
    QFETCH(bool, opens);
    QCOMPARE(LinkOpener::open(QUrl(link)), opens);
    // The row's expectation is checked twice, by the return value and by whether the opener was
    // reached, so a link that is opened but reported as refused fails too.
    QCOMPARE(m_opened.size(), opens ? 1 : 0);
}

void TestLinkShare::qrImage_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("scale");

    // The scale is the whole number of pixels per module that fits the size: 200 / 25 is exactly
    // 8, so the picture fills the request.
    QTest::newRow("25 modules fill 200") << 2 << 0 << 200 << 8;
    // 200 / 29 is rounded down to 6, so the picture is 29 * 6 = 174 pixels wide and not stretched
    // to 200.
    QTest::newRow("29 modules give 174") << 3 << 0 << 200 << 6;
    // The border counts on both sides: 21 + 2 * 4 = 29 modules, which again gives 6 pixels each.
    QTest::newRow("quiet zone of 4") << 1 << 4 << 200 << 6;
    // 20 / 21 rounds down to 0 pixels per module. A scale of 0 in this table means that a null
    // image is expected.
    QTest::newRow("size below one pixel per module") << 1 << 0 << 20 << 0;
}

void TestLinkShare::qrImage()
{
    QFETCH(int, version);
    QFETCH(int, border);
    QFETCH(int, size);
    QFETCH(int, scale);

    const qrcodegen::QrCode code = codeOfVersion("LUMETRA", version);
    QrCodeGenerator generator;
    const QImage image = generator.qrCodeToImage(code, quint16(border), quint16(size));
    if (scale == 0) {
        QVERIFY(image.isNull());
        return;
    }
    const int modules = code.getSize();
    const int side = (modules + 2 * border) * scale;
    QCOMPARE(image.size(), QSize(side, side));
    for (int y = 0; y < modules + 2 * border; ++y) {
        for (int x = 0; x < modules + 2 * border; ++x) {
            // x and y count modules with the border included, so the border is subtracted before
            // asking the code. Positions outside the code must be white.
            const bool inCode = x >= border && y >= border && x < border + modules && y < border + modules;
            const bool dark = inCode && code.getModule(x - border, y - border);
            const QRgb expected = dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            // Both corners of the block, so a block drawn one pixel short or long shows.
            QCOMPARE(image.pixel(x * scale, y * scale), expected);
            QCOMPARE(image.pixel(x * scale + scale - 1, y * scale + scale - 1), expected);
        }
    }
}

void TestLinkShare::qrLengthLimit()
{
    QrCodeGenerator generator;
    QString longest = QStringLiteral("https://share.example/");
    // Fills the link up to 2331 characters, the most that the largest QR version holds in byte
    // mode at medium correction. Lower-case letters keep the encoder in byte mode, where each
    // takes one byte; from length 22 the filler runs w, x, y, z, a and so on.
    while (longest.size() < 2331)
        longest += QLatin1Char('a' + longest.size() % 26);
    const QImage fits = generator.generateQr(longest, 200, 0, qrcodegen::QrCode::Ecc::MEDIUM);
    QVERIFY(!fits.isNull());
    // The largest version has 17 + 4 * 40 = 177 modules, and 200 / 177 leaves one pixel for each.
    // A single extra character must then give a null image and not a cut-off link.
    QCOMPARE(fits.width(), 177);
    QVERIFY(
        generator.generateQr(longest + QStringLiteral("b"), 200, 0, qrcodegen::QrCode::Ecc::MEDIUM).isNull());
}

void TestLinkShare::sharePages_data()
{
    QTest::addColumn<int>("shareType");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("query");

    // The link has its own query on purpose. If its "&" were left unencoded, "y=2" would be read
    // as a parameter of the network's page and be lost from the shared link.
    const QString link = QStringLiteral("http://127.0.0.1:81/share/Ab1?x=1&y=2");
    const QString encodedLink = QStringLiteral("http%3A%2F%2F127.0.0.1%3A81%2Fshare%2FAb1%3Fx%3D1%26y%3D2");
    QTest::newRow("facebook") << int(ShareHelper::FACEBOOK_SHARE) << "/sharer/sharer.php"
                              << "u=" + encodedLink;
    QTest::newRow("twitter") << int(ShareHelper::TWITTER_SHARE) << "/intent/tweet"
                             << "url=" + encodedLink;
    // Only this page also receives the title. The space, "&" and "!" are percent-encoded, while
    // "~" is an unreserved character and stays as it is.
    QTest::newRow("telegram") << int(ShareHelper::TELEGRAM_SHARE) << "/share/url"
                              << "url=" + encodedLink + "&text=My%20scan%20%26%20notes~%21";
    QTest::newRow("link") << int(ShareHelper::LINK_SHARE) << ""
                          << "";
}

void TestLinkShare::sharePages()
{
    QFETCH(int, shareType);
    QFETCH(QString, path);
    QFETCH(QString, query);

    const QUrl url = ShareHelper::sharePageUrl(ShareHelper::ShareType(shareType),
                                               QStringLiteral("http://127.0.0.1:81/share/Ab1?x=1&y=2"),
                                               QStringLiteral("My scan & notes~!"));
    // An empty path marks the plain link type, which has no network page, so an empty URL is the
    // right answer.
    if (path.isEmpty()) {
        QVERIFY(url.isEmpty());
        return;
    }
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.path(), path);
    QCOMPARE(url.query(QUrl::FullyEncoded), query);
    // The page must also pass the check that LinkOpener applies, or choosing the menu entry would
    // open nothing.
    QVERIFY(LinkOpener::isAllowed(url));
}

void TestLinkShare::buttonMenu()
{
    QWidget window;
    // The callback fills in nothing because this test never triggers an action.
    ShareButton button(&window, [](QString &, QString &, QString &) {});
    QCOMPARE(button.popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button.iconSize(), QSize(24, 24));
    QCOMPARE(button.toolTip(), QStringLiteral("Share picture"));
    QVERIFY(!button.icon().isNull());
    QVERIFY(button.menu());
    const QList<QAction *> actions = button.menu()->actions();
    QStringList texts;
    QList<int> types;
    for (QAction *action : actions) {
        texts << action->text();
        types << action->data().toInt();
        QVERIFY(!action->icon().isNull());
    }
    QCOMPARE(texts, QStringList({ "Facebook", "Twitter", "Telegram", "Link" }));
    // Menu position and share type differ for the last entry: "Link" is at position 3 but carries
    // type 4. The other tests pick actions by position, so reordering the menu would break them.
    QCOMPARE(types, QList<int>({ 0, 1, 2, 4 }));
}

void TestLinkShare::shareLinkWithQrCode()
{
    const auto guard = ScriptedDialogHandler::install();
    ScriptedDialogHandler *dialogs = guard->handler.get();
    QWidget window;
    window.resize(300, 200);
    // The button asks for title, content and type through references when a share starts. The
    // counter lets the test check that one share asks just once.
    ShareButton button(&window, [this](QString &title, QString &content, QString &type) {
        ++m_contentCalls;
        title = m_title;
        content = m_content;
        type = m_type;
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QString link;
    QImage shown;
    bool overlayDuringDialog = false;
    // Capturing locals by reference works because the dialog runs inside trigger() below, while
    // they are all still in scope.
    dialogs->answerDialog(QDialog::Accepted, [&](QDialog *dialog) {
        auto *share = qobject_cast<ShareLinkDialog *>(dialog);
        QVERIFY(share);
        QVERIFY(!share->parent());
        QCOMPARE(share->windowTitle(), m_title);
        QVERIFY(!share->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        link = share->link();
        auto *urlLabel = share->findChild<QLabel *>(QStringLiteral("URLLabel"));
        QCOMPARE(urlLabel->text(), QStringLiteral("<a href=\"%1\">%1</a>").arg(link));
        // The label must not open links by itself, since that would bypass LinkOpener. The emitted
        // linkActivated signal has to end up in m_opened instead.
        QVERIFY(!urlLabel->openExternalLinks());
        shown = share->qrPixmap().toImage();
        QTest::mouseClick(share->findChild<QToolButton *>(QStringLiteral("CopyQrButton")), Qt::LeftButton);
        // Both images are brought to one pixel format, as the clipboard may return another and
        // images of different formats do not compare equal.
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 shown.convertToFormat(QImage::Format_RGB32));
        QTest::mouseClick(share->findChild<QToolButton *>(QStringLiteral("CopyUrlButton")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), link);
        emit urlLabel->linkActivated(link);
        // Stored in a variable because the overlay is expected only while the dialog is open; once
        // trigger() returns it must be gone.
        overlayDuringDialog = window.findChild<OverlayWidget *>() != nullptr;
        QVERIFY(button.isEnabled());
    });
    button.menu()->actions().at(3)->trigger();

    QCOMPARE(m_contentCalls, 1);
    QCOMPARE(dialogs->dialogs.size(), 1);
    QVERIFY(dialogs->messageRequests.isEmpty());
    QVERIFY(overlayDuringDialog);
    QVERIFY(!window.findChild<OverlayWidget *>());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(link.startsWith(m_fixture.base() + QStringLiteral("/share/")));
    QCOMPARE(m_opened, QList<QUrl>({ QUrl(link) }));
    QVERIFY(shown.width() <= 200 && shown.width() == shown.height());
    // Reads the picture with an outside decoder, which shows that the code is scannable and
    // carries the very link shown in the dialog.
    QCOMPARE(decodeQr(shown, m_dir.path()), link);

    int status = 0;
    // Fetches the shared link from the fixture and expects the original PNG bytes, so the upload
    // must have been decoded from base64 without loss.
    const QByteArray served = m_fixture.get(QUrl(link).path(), &status);
    QCOMPARE(status, 200);
    QCOMPARE(served, ServerFixture::fingerPng(3));
}

void TestLinkShare::shareToNetworks_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");

    QTest::newRow("facebook") << 0 << "/sharer/sharer.php"
                              << "u";
    QTest::newRow("twitter") << 1 << "/intent/tweet"
                             << "url";
    QTest::newRow("telegram") << 2 << "/share/url"
                              << "url";
}

void TestLinkShare::shareToNetworks()
{
    QFETCH(int, action);
    QFETCH(QString, path);
    QFETCH(QString, key);

    const auto guard = ScriptedDialogHandler::install();
    ScriptedDialogHandler *dialogs = guard->handler.get();
    m_title = QStringLiteral("Report of 1 & 2");
    m_type = QStringLiteral("pdf");
    // A tiny PDF together with the type "pdf" covers sharing of something other than a picture,
    // for which the type stays empty.
    m_content = QString::fromLatin1(QByteArray("%PDF-1.4\n% a tiny document\n").toBase64());
    QWidget window;
    ShareButton button(&window, [this](QString &title, QString &content, QString &type) {
        title = m_title;
        content = m_content;
        type = m_type;
    });
    // Positions 0 to 2 are the networks, in the order checked by buttonMenu(). The share is
    // complete when trigger() returns, so the results can be checked at once.
    button.menu()->actions().at(action)->trigger();
    // Restored before the first check, because a failing check leaves the function and would pass
    // the changed title on to later tests.
    m_title = QStringLiteral("Result picture");

    QVERIFY(dialogs->dialogs.isEmpty());
    QVERIFY(dialogs->messageRequests.isEmpty());
    QCOMPARE(m_opened.size(), 1);
    const QUrl page = m_opened.first();
    QCOMPARE(page.path(), path);
    const QUrlQuery query(page);
    // Decoding the parameter has to give back the whole link, while the next check looks at the
    // raw query to make sure it was encoded in the address.
    const QString link = query.queryItemValue(key, QUrl::FullyDecoded);
    QVERIFY2(link.startsWith(m_fixture.base() + QStringLiteral("/share/")), qPrintable(link));
    QVERIFY(page.query(QUrl::FullyEncoded).startsWith(key + QStringLiteral("=http%3A%2F%2F127.0.0.1%3A")));
    if (action == 2)
        QVERIFY(page.query(QUrl::FullyEncoded).endsWith(QStringLiteral("&text=Report%20of%201%20%26%202")));
    int status = 0;
    QCOMPARE(m_fixture.get(QUrl(link).path(), &status).left(4), QByteArray("%PDF"));
}

void TestLinkShare::shareFailures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("content refused") << "not a picture";
    QTest::newRow("error code") << "error code";
    QTest::newRow("json-rpc error") << "rpc error";
    QTest::newRow("no server") << "closed port";
}

void TestLinkShare::shareFailures()
{
    QFETCH(QString, setup);

    if (setup == QLatin1String("not a picture")) {
        m_content = QString::fromLatin1(QByteArray("plain text").toBase64());
    } else if (setup == QLatin1String("error code") || setup == QLatin1String("rpc error")) {
        // Two different server failures: a normal reply with a non-zero result code, and a
        // JSON-RPC error, where -32603 is the standard internal error. Both are attached to the
        // share_put call.
        Fault fault;
        if (setup == QLatin1String("error code"))
            fault.result = 3;
        else
            fault.rpcError = -32603;
        m_fixture.server().core().faults().setFault(QStringLiteral("share_put"), fault);
    } else {
        // Listening briefly lets the system choose a free port. After close() nothing listens
        // there, so the connection fails without relying on a fixed port number.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        AppConfig::instance()->setValue(QStringLiteral("server/address"),
                                        QStringLiteral("http://127.0.0.1:%1").arg(port));
        NetworkManager::instance()->setCountry(QStringLiteral("en"));
    }

    const auto guard = ScriptedDialogHandler::install();
    ScriptedDialogHandler *dialogs = guard->handler.get();
    QWidget window;
    ShareButton button(&window, [this](QString &title, QString &content, QString &type) {
        title = m_title;
        content = m_content;
        type = m_type;
    });
    // Runs the link entry and then Telegram with the same fault, so both the dialog route and the
    // network route must report the error, giving two messages.
    for (int action : { 3, 2 })
        button.menu()->actions().at(action)->trigger();

    QCOMPARE(dialogs->messageRequests.size(), 2);
    for (const MessageRequest &request : qAsConst(dialogs->messageRequests)) {
        QCOMPARE(request.kind, MessageRequest::Critical);
        QCOMPARE(request.text, QStringLiteral("Error sharing."));
        QCOMPARE(request.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QVERIFY(dialogs->dialogs.isEmpty());
    // A failed share must neither show a link dialog nor open a network page, since there is no
    // link to offer.
    QVERIFY(m_opened.isEmpty());
    // The busy state has to be undone on the error path as well: button enabled, overlay removed
    // and cursor restored, so the user can try again.
    QVERIFY(button.isEnabled());
    QVERIFY(!window.findChild<OverlayWidget *>());
    QVERIFY(!QApplication::overrideCursor());
}

void TestLinkShare::linkDialogEscapesLink()
{
    // The quote and bracket would end the href attribute if the link were put into the label
    // unescaped, and the rest would be shown as markup.
    const QString link = QStringLiteral("https://example.org/a?x=\"><b>bold</b>&y=1");
    ShareLinkDialog dialog(link);
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("URLLabel"));
    QVERIFY(!label->text().contains(QStringLiteral("<b>")));
    QVERIFY(label->text().contains(QStringLiteral("&quot;&gt;&lt;b&gt;bold")));
    // Escaping belongs to the label only; the QR code must hold the link as it was given.
    QCOMPARE(decodeQr(dialog.qrPixmap().toImage(), m_dir.path()), link);

    // Activation passes through the same scheme check as any other link, so a local file never
    // reaches the opener.
    emit label->linkActivated(QStringLiteral("file:///etc/passwd"));
    QVERIFY(m_opened.isEmpty());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Escape has to close the dialog as rejected, which needs it to be shown first so that it can
    // receive the key.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestLinkShare)
#include "tst_linkshare.moc"
