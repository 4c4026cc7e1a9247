// The page setup dialog: page information and ranges, inches labels, the aspect coupling of the
// picture boxes, loading and clearing pictures, Restore Defaults, and the alignment mappings.

#include "appconfig.h"
#include "languagemanager.h"
#include "lumetraresources.h"
#include "multiimagepanel.h"
#include "pagedefaults.h"
#include "pageoptionsdialog.h"
#include "reporteditorresources.h"
#include "scripteddialoghandler.h"
#include "textorder.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// Drives page setup dialogs through their setters and their child widgets, found by object name,
// then reads the outcome back through the getters. initTestCase() runs first and points the shared
// AppConfig at a settings file in m_dir, the temporary directory that also receives the sample
// pictures and the screenshots. Each test body then builds its own dialog, so no widget state
// passes from one test or data row to the next. Most of them call fillA4() before setting sizes,
// because the expected limits follow from a 210x297 mm page.
class TestPageOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageInformation();
    void inchesLabels();
    void pageSizeRightToLeft();
    void aspectCoupling_data();
    void aspectCoupling();
    void loadPicture_data();
    void loadPicture();
    void clearPicture();
    void restoreDefaults();
    void alignments_data();
    void alignments();
    void picture();

private:
    // Returns null when the dialog has no spin box of that name. The callers use the result
    // directly, so a renamed box in the form must be renamed in these tests as well.
    QSpinBox *spin(PageOptionsDialog &dialog, const QString &name)
    {
        return dialog.findChild<QSpinBox *>(name);
    }
    // An unknown label gives "<missing>" instead of a null access, so a wrong name shows up as a
    // readable QCOMPARE mismatch.
    QString labelText(PageOptionsDialog &dialog, const QString &name)
    {
        auto *label = dialog.findChild<QLabel *>(name);
        return label ? label->text() : QStringLiteral("<missing>");
    }
    // The numbers expected by the tests rest on this size: 210 for picture widths, 74 for picture
    // heights (297 / 4 = 74.25, cut off) and 52 for the top and bottom margins (210 / 4 = 52.5,
    // cut off).
    void fillA4(PageOptionsDialog &dialog)
    {
        dialog.setPageInformation(QStringLiteral("A4"), QSizeF(210, 297));
    }

    QTemporaryDir m_dir;
};

void TestPageOptionsDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    initReportEditorResources();
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("settings.ini")));
}

void TestPageOptionsDialog::pageInformation()
{
    PageOptionsDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Page setup"));
    fillA4(dialog);
    QCOMPARE(labelText(dialog, QStringLiteral("PageFormatLabel")), QStringLiteral("A4"));
    QCOMPARE(labelText(dialog, QStringLiteral("PageSizeLabel")),
             QStringLiteral("210x297 mm (8.27x11.69 inches)"));
    QCOMPARE(spin(dialog, QStringLiteral("TopMarginSpin"))->maximum(), 52);
    QCOMPARE(spin(dialog, QStringLiteral("BottomMarginSpin"))->maximum(), 52);
    QCOMPARE(spin(dialog, QStringLiteral("HeaderPictureWidthSpin"))->maximum(), 210);
    QCOMPARE(spin(dialog, QStringLiteral("FooterPictureHeightSpin"))->maximum(), 74);

    // QMarginsF takes left, top, right, bottom. Fractions are cut off, not rounded (12.9 becomes
    // 12, 0.5 becomes 0), and the top margin of 80 is held at its maximum of 52.
    dialog.setPageMargins(QMarginsF(12.9, 80, 0.5, 7));
    QCOMPARE(dialog.pageMargins(), QMarginsF(12, 52, 0, 7));
    // Both parts exceed the A4 limits, so the width falls from 300 to 210 and the height from
    // 100.7 to 74.
    dialog.setHeaderSizemm(QSizeF(300, 100.7));
    QCOMPARE(dialog.headerSizemm(), QSizeF(210, 74));
    dialog.setShowPageNumbers(false);
    QVERIFY(!dialog.showPageNumbers());
    // A font size above the range is clamped as well: 25 reads back as 20.
    dialog.setPageNumbersFontSize(25);
    QCOMPARE(dialog.pageNumbersFontSize(), 20);
}

void TestPageOptionsDialog::inchesLabels()
{
    PageOptionsDialog dialog;
    // Checked before any page information or value is set, so the labels must already hold text
    // when the dialog opens.
    for (const char *name :
         { "LeftMarginLabel", "TopMarginLabel", "HeaderPictureWidthLabel", "FooterPictureHeightLabel" })
        QCOMPARE(labelText(dialog, QLatin1String(name)), QStringLiteral("0.00 inches"));
    fillA4(dialog);
    // One inch is 25.4 mm: 25 / 25.4 = 0.984, shown as 0.98, and 127 / 25.4 below is exactly 5.00.
    spin(dialog, QStringLiteral("RightMarginSpin"))->setValue(25);
    QCOMPARE(labelText(dialog, QStringLiteral("RightMarginLabel")), QStringLiteral("0.98 inches"));
    spin(dialog, QStringLiteral("FooterPictureWidthSpin"))->setValue(127);
    QCOMPARE(labelText(dialog, QStringLiteral("FooterPictureWidthLabel")), QStringLiteral("5.00 inches"));
}

// In Arabic the page size reads, right to left, the size in millimetres, then the size in inches
// in parentheses: each size stays one left-to-right run ("210x297 mm", "8.27x11.69").
void TestPageOptionsDialog::pageSizeRightToLeft()
{
    lumetraInitResources();
    // The language choice has to be stored before initTranslations() runs; the getRTL() check then
    // confirms that a right-to-left language is active before any layout is measured.
    AppConfig::instance()->setValue("lang/sellang", "ar");
    LanguageManager languages;
    languages.initTranslations(QStringLiteral(":/lang"));
    // A failing QVERIFY returns from the function at once, so a scope guard switches the language
    // back on every way out. It is declared after languages and therefore runs while that object
    // still exists.
    const auto english = qScopeGuard([&languages] { languages.setCurrentLangIndex(0); });
    QVERIFY(languages.getRTL());
    PageOptionsDialog dialog;
    fillA4(dialog);
    const QString text = labelText(dialog, QStringLiteral("PageSizeLabel"));
    // The order in the string is not the order on screen in bidirectional text, so the test
    // measures horizontal positions in a laid-out line instead of comparing characters.
    const OneLineLayout line(text, Qt::RightToLeft);
    const int millimetres = text.indexOf(QStringLiteral("210x297"));
    const int inches = text.indexOf(QStringLiteral("8.27x11.69"));
    // In the string the millimetres come first. The checks below show that this logical order puts
    // them on the right of the line.
    QVERIFY2(millimetres >= 0 && inches > millimetres, qPrintable(text));
    // Inside each size its parts keep their order; the inches stand left of the millimetres.
    QVERIFY(line.x(millimetres + 1) < line.x(millimetres + 5));
    // Offsets 1 and 6 lie inside "8.27x11.69" rather than at its edges, where a change of text
    // direction can give one position two places on the line.
    QVERIFY(line.x(inches + 1) < line.x(inches + 6));
    QVERIFY2(line.x(inches + 6) < line.x(millimetres + 1), qPrintable(text));
    // The opening parenthesis stands between the two sizes.
    const qreal open = line.x(text.indexOf(QLatin1Char('(')) + 1);
    QVERIFY2(line.x(inches + 6) < open && open < line.x(millimetres + 1), qPrintable(text));
}

void TestPageOptionsDialog::aspectCoupling_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("value");
    QTest::addColumn<QSizeF>("expected");
    // With no picture there is no ratio to follow, so the height keeps the 10 that the test sets
    // beforehand.
    QTest::newRow("no picture: width alone") << QSize() << "Width" << 100 << QSizeF(100, 10);
    // 180 * 120 / 1080 = 20; the next row goes the other way, 21 * 1080 / 120 = 189.
    QTest::newRow("width sets height") << QSize(1080, 120) << "Width" << 180 << QSizeF(180, 20);
    QTest::newRow("height sets width") << QSize(1080, 120) << "Height" << 21 << QSizeF(189, 21);
    // 100 * 100 / 300 = 33.3, and the fraction is dropped.
    QTest::newRow("quotient cut off") << QSize(300, 100) << "Width" << 100 << QSizeF(100, 33);
    // A square picture would need a height of 200, but the box stops at 74. The width just entered
    // stays at 200 and is not pulled back to fit the ratio.
    QTest::newRow("partner clamped") << QSize(100, 100) << "Width" << 200 << QSizeF(200, 74);
}

void TestPageOptionsDialog::aspectCoupling()
{
    QFETCH(QSize, picture);
    QFETCH(QString, box);
    QFETCH(int, value);
    QFETCH(QSizeF, expected);
    for (const QString &group : { QStringLiteral("Header"), QStringLiteral("Footer") }) {
        PageOptionsDialog dialog;
        fillA4(dialog);
        QPixmap pixmap;
        // The "no picture" row passes a default QSize, which is invalid, so the pixmap stays null.
        if (picture.isValid()) {
            pixmap = QPixmap(picture);
            pixmap.fill(Qt::blue);
        }
        if (group == QLatin1String("Header")) {
            // The order matters: with the picture removed first, the start size of 0x10 is set
            // without coupling. The picture then goes in without altering that size, so only the
            // spin box change below can produce the expected values.
            dialog.setHeaderPixmap(QPixmap());
            dialog.setHeaderSizemm(QSizeF(0, 10));
            dialog.setHeaderPixmap(pixmap);
        } else {
            dialog.setFooterPixmap(QPixmap());
            dialog.setFooterSizemm(QSizeF(0, 10));
            dialog.setFooterPixmap(pixmap);
        }
        // The box name is put together from the row, for example "HeaderPictureWidthSpin". The
        // start values 0 and 10 differ from every value in the table, which matters because a spin
        // box signals only real changes.
        spin(dialog, group + QStringLiteral("Picture") + box + QStringLiteral("Spin"))->setValue(value);
        const QSizeF size = group == QLatin1String("Header") ? dialog.headerSizemm() : dialog.footerSizemm();
        QCOMPARE(size, expected);
        // Margin boxes have no partner.
        spin(dialog, QStringLiteral("LeftMarginSpin"))->setValue(40);
        QCOMPARE(group == QLatin1String("Header") ? dialog.headerSizemm() : dialog.footerSizemm(), expected);
    }
}

void TestPageOptionsDialog::loadPicture_data()
{
    QTest::addColumn<QSize>("fileSize");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QSize>("panelSize");
    // The longer side is brought down to 2000 and the other follows: 1000 * 2000 / 4000 = 500. In
    // the next row the height is the longer side, and 500 * 2000 / 2500 = 400.
    QTest::newRow("wide picture scaled to 2000") << QSize(4000, 1000) << "png" << QSize(2000, 500);
    QTest::newRow("tall picture scaled to 2000") << QSize(500, 2500) << "jpg" << QSize(400, 2000);
    QTest::newRow("small picture kept") << QSize(400, 100) << "png" << QSize(400, 100);
    // The invalid file size makes the test write a text file instead of an image; the expected 0x0
    // is the size of a null pixmap.
    QTest::newRow("unreadable file") << QSize() << "png" << QSize(0, 0);
}

void TestPageOptionsDialog::loadPicture()
{
    QFETCH(QSize, fileSize);
    QFETCH(QString, suffix);
    QFETCH(QSize, panelSize);
    const QString path = m_dir.filePath(QStringLiteral("picture.") + suffix);
    // Several rows share the name picture.png, so the file left by an earlier row is removed
    // first.
    QFile::remove(path);
    if (fileSize.isValid()) {
        QImage image(fileSize, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }

    auto dialogs = ScriptedDialogHandler::install();
    PageOptionsDialog dialog;
    fillA4(dialog);
    // An arbitrary size that serves as a marker: after an unreadable file it must still be 7x7.
    dialog.setFooterSizemm(QSizeF(7, 7));
    // Only one answer is scripted, and the first click uses it. The later clicks in this test get
    // no file and stand for a cancelled dialog.
    dialogs->handler->answerFile(path);
    dialog.findChild<QPushButton *>(QStringLiteral("FooterLoadPictureButton"))->click();
    QCOMPARE(dialogs->handler->fileRequests.size(), 1);
    QCOMPARE(dialogs->handler->fileRequests[0].caption, QStringLiteral("Select an image"));
    QCOMPARE(dialogs->handler->fileRequests[0].filter, QStringLiteral("JPEG (*.jpg *jpeg)\nPNG (*.png)"));
    QVERIFY(dialogs->handler->fileRequests[0].startPath.endsWith(QLatin1String("/.")));
    QCOMPARE(dialog.footerPixmap().size(), panelSize);
    QCOMPARE(dialog.footerPixmapChanged(), !panelSize.isEmpty());
    QVERIFY(!dialog.headerPixmapChanged());
    if (panelSize.isEmpty()) {
        QCOMPARE(dialog.footerSizemm(), QSizeF(7, 7));
        return;
    }
    // A pixmap of the same pixel size supplies the screen's resolution, so the expected
    // millimetres hold on any display. At 96 dpi, 400 pixels are about 105 mm, which gives 105x26
    // for the 400x100 picture, while the 400x2000 one would need 525 mm of height and is held at
    // 74.
    QPixmap probe(panelSize);
    const int widthMm = qMin(210, int(probe.widthMM() / dialog.devicePixelRatioF()));
    const int heightMm = qMin(74, int(qint64(widthMm) * panelSize.height() / panelSize.width()));
    QCOMPARE(dialog.footerSizemm(), QSizeF(widthMm, heightMm));

    // A cancelled file dialog changes nothing.
    dialog.setFooterPixmap(dialog.footerPixmap());
    dialog.findChild<QPushButton *>(QStringLiteral("FooterLoadPictureButton"))->click();
    QCOMPARE(dialogs->handler->fileRequests.size(), 2);
    // Setting the picture through the setter just before cleared the changed flag, so a flag
    // raised here could come only from the cancelled load.
    QVERIFY(!dialog.footerPixmapChanged());
    QCOMPARE(dialog.footerPixmap().size(), panelSize);
    // The header's button asks once too.
    dialog.findChild<QPushButton *>(QStringLiteral("HeaderLoadPictureButton"))->click();
    QCOMPARE(dialogs->handler->fileRequests.size(), 3);
    QVERIFY(!dialog.headerPixmapChanged());
}

void TestPageOptionsDialog::clearPicture()
{
    PageOptionsDialog dialog;
    fillA4(dialog);
    QPixmap pixmap(1080, 120);
    pixmap.fill(Qt::red);
    dialog.setHeaderPixmap(pixmap);
    // 190 * 120 / 1080 = 21.1, cut to 21, so this size agrees with the picture's ratio and the
    // coupling has nothing to correct.
    dialog.setHeaderSizemm(QSizeF(190, 21));
    // Setting a picture from code does not count as a change; the Clear button below does, and for
    // the header alone.
    QVERIFY(!dialog.headerPixmapChanged());
    dialog.findChild<QPushButton *>(QStringLiteral("HeaderClearPictureButton"))->click();
    QVERIFY(dialog.headerPixmap().isNull());
    QCOMPARE(dialog.headerSizemm(), QSizeF(0, 0));
    QVERIFY(dialog.headerPixmapChanged());
    QVERIFY(!dialog.footerPixmapChanged());
    QCOMPARE(dialog.findChild<MultiImagePanel *>(QStringLiteral("HeaderPicture"))->count(), 0);
}

void TestPageOptionsDialog::restoreDefaults()
{
    PageOptionsDialog dialog;
    fillA4(dialog);
    // Everything checked after the reset is first moved away from its default, so a value that
    // Restore Defaults skipped would be noticed.
    dialog.setPageMargins(QMarginsF(1, 2, 3, 4));
    dialog.setShowPageNumbers(false);
    dialog.setPageNumbersAlignment(Qt::AlignTop | Qt::AlignLeft);
    dialog.setPageNumbersFontSize(8);
    dialog.setHeaderAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QPixmap builtIn = QPixmap::fromImage(PageDefaults::headerImage());
    QVERIFY(!builtIn.isNull());
    dialog.setHeaderPixmap(builtIn);
    dialog.setHeaderSizemm(QSizeF(50, 5));
    QPixmap footer(200, 100);
    footer.fill(Qt::black);
    dialog.setFooterPixmap(footer);
    dialog.setFooterSizemm(QSizeF(20, 10));

    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    box->button(QDialogButtonBox::RestoreDefaults)->click();
    // The dialog was never shown and is therefore hidden, so the result decides: it must still be
    // 0, meaning that the button did not accept the dialog.
    QVERIFY(!dialog.isHidden() || dialog.result() == 0);
    QCOMPARE(dialog.pageMargins(), QMarginsF(10, 25, 10, 10));
    QVERIFY(dialog.showPageNumbers());
    QCOMPARE(int(dialog.pageNumbersAlignment()), int(Qt::AlignBottom | Qt::AlignRight));
    QCOMPARE(dialog.pageNumbersFontSize(), 12);
    QCOMPARE(int(dialog.headerAlignment()), 132);
    QCOMPARE(dialog.headerSizemm(), QSizeF(190, 21));
    QCOMPARE(dialog.headerPixmap().size(), builtIn.size());
    // The flag is raised although the picture was already the built-in one: it records that the
    // button replaced the picture, not that the images differ.
    QVERIFY(dialog.headerPixmapChanged());
    QCOMPARE(int(dialog.footerAlignment()), 132);
    QCOMPARE(dialog.footerSizemm(), QSizeF(0, 0));
    QVERIFY(dialog.footerPixmap().isNull());
    QVERIFY(dialog.footerPixmapChanged());
}

void TestPageOptionsDialog::alignments_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("header");
    QTest::addColumn<int>("numbers");
    // The numbers are Qt alignment flags added up: left 1, right 2, horizontal centre 4, top 32,
    // bottom 64, vertical centre 128. Pictures always come back vertically centred, so left gives
    // 1 + 128 = 129.
    QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignVCenter) << 129
                          << int(Qt::AlignTop | Qt::AlignLeft);
    QTest::newRow("centre") << int(Qt::AlignCenter) << 132 << int(Qt::AlignTop | Qt::AlignHCenter);
    QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignVCenter) << 130
                           << int(Qt::AlignTop | Qt::AlignRight);
    // Page numbers keep the bottom flag, 64 + 2 = 66, while the pictures drop it and report 2 +
    // 128 = 130. Without a bottom flag, page numbers go to the top, even for AlignCenter.
    QTest::newRow("bottom right") << int(Qt::AlignRight | Qt::AlignBottom) << 130 << 66;
    QTest::newRow("bottom centre") << int(Qt::AlignHCenter | Qt::AlignBottom) << 132 << 68;
    // Zero names no side, and a new dialog then reads back as left: 1 + 128 = 129 for pictures and
    // 32 + 1 = 33 for page numbers.
    QTest::newRow("no flags keep the start") << 0 << 129 << 33;
}

void TestPageOptionsDialog::alignments()
{
    QFETCH(int, set);
    QFETCH(int, header);
    QFETCH(int, numbers);
    PageOptionsDialog dialog;
    dialog.setHeaderAlignment(Qt::Alignment(set));
    dialog.setFooterAlignment(Qt::Alignment(set));
    dialog.setPageNumbersAlignment(Qt::Alignment(set));
    QCOMPARE(int(dialog.headerAlignment()), header);
    QCOMPARE(int(dialog.footerAlignment()), header);
    QCOMPARE(int(dialog.pageNumbersAlignment()), numbers);
}

void TestPageOptionsDialog::picture()
{
    PageOptionsDialog dialog;
    fillA4(dialog);
    dialog.setPageMargins(QMarginsF(10, 25, 10, 10));
    dialog.setHeaderPixmap(QPixmap::fromImage(PageDefaults::headerImage()));
    dialog.setHeaderSizemm(QSizeF(190, 21));
    dialog.setHeaderAlignment(Qt::AlignCenter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Checks only that the window can be drawn and saved; the image is not compared with a
    // reference. It lies in m_dir, which is deleted along with the test object.
    QVERIFY(dialog.grab().save(m_dir.filePath(QStringLiteral("reports-pagesetup-common.png"))));
    dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    QVERIFY(dialog.grab().save(m_dir.filePath(QStringLiteral("reports-pagesetup-header.png"))));
}

// Widgets and pixmaps need a running QApplication, which this macro creates before the test
// object.
QTEST_MAIN(TestPageOptionsDialog)
#include "tst_pageoptionsdialog.moc"
