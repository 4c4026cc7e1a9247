/*
 * Checks the layout, selection, mouse handling and readability of a picture that carries text
 * labels in a column on the right and items placed on the picture itself. initTestCase() writes
 * the SVG that makeWidget() and pictures() load, so it has to run before them, which Qt Test
 * ensures. Most layout checks call paintTo() on an image first, because the label boxes and the
 * picture frame are read back after a paint. Labels are addressed by their index, items by the uid
 * given to their constructor, and both use -1 for no selection. Positions on the picture are
 * fractions of its width and height.
 */
#include "colorcontrast.h"
#include "drawingutils.h"
#include "imagenoteitem.h"
#include "imagenoteswidget.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The annotated picture: a small SVG of our own (200 x 400, a grey body with a dark band) with labels
// and items laid over it.
class TestImageNotesWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureTakesTheInnerRectangleWithoutLabels();
    void labelsShareTheInnerHeight();
    void labelSelection();
    void itemSelection();
    void itemPropertiesSignalTheirChanges();
    void clicks();
    void labelTextReadsOnItsFill_data();
    void labelTextReadsOnItsFill();
    void pictures();

private:
    ImageNotesWidget *makeWidget(QWidget *holder, QSize size);
    QTemporaryDir m_dir;
    QString m_svg;
};

void TestImageNotesWidget::initTestCase()
{
    // The file lives in m_dir, which is a member, so the path in m_svg stays valid until the test
    // object is destroyed.
    m_svg = m_dir.filePath(QStringLiteral("body.svg"));
    QFile file(m_svg);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="400" viewBox="0 0 200 400">)"
               R"(<rect x="40" y="10" width="120" height="380" rx="50" fill="#c8ccd0"/>)"
               R"(<rect x="40" y="190" width="120" height="20" fill="#60707a"/></svg>)");
}

// The holder becomes the parent and deletes the widget, so callers keep the holder alive for as
// long as they use the pointer. The font is set explicitly so that label sizes do not follow the
// desktop's default.
ImageNotesWidget *TestImageNotesWidget::makeWidget(QWidget *holder, QSize size)
{
    auto *widget = new ImageNotesWidget(holder);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(12);
    widget->setFont(font);
    widget->setVectorImage(m_svg);
    widget->resize(size);
    return widget;
}

void TestImageNotesWidget::pictureTakesTheInnerRectangleWithoutLabels()
{
    QWidget holder;
    // A margin of 6 on each side leaves 300 x 600, which has the same proportions as the 200 x 400
    // SVG. The picture fills the frame exactly at a scale of 1.5.
    ImageNotesWidget *widget = makeWidget(&holder, QSize(312, 612));
    QImage image(312, 612, QImage::Format_ARGB32);
    QPainter painter(&image);
    widget->paintTo(painter, image.rect());
    painter.end();
    // The middle of the frame, 150 and 300, maps back to 100 and 200 in the SVG, inside the dark
    // band that spans 190 to 210.
    QCOMPARE(widget->pictureFrame(), QRect(6, 6, 300, 600));
    // The picture is drawn at the frame's top-left, not centred.
    QCOMPARE(image.pixelColor(6 + 150, 6 + 300), QColor(0x60, 0x70, 0x7a));

    widget->addValue(QStringLiteral("C1"), Qt::yellow, Qt::red, QPointF(0.5, 0.5));
    QImage labelled(312, 612, QImage::Format_ARGB32);
    QPainter again(&labelled);
    widget->paintTo(again, labelled.rect());
    again.end();
    const QRect box = widget->values().first().rect;
    // QRect::right() is inclusive: the inner rectangle starts at 6 and is 300 wide, so its last
    // column is 305. The label touches that edge and the picture gives way, ending at least 6
    // pixels left of the label.
    QCOMPARE(box.right(), 305);
    QVERIFY(widget->pictureFrame().right() <= box.left() - 6);
}

// The inner height of 552 - 12 = 540 gives each of the 27 labels a slot of 20 pixels. A label is
// at most as high as its slot and is centred in it: at a height of 18, label 2 has its top at 6 +
// 2 * 20 + 1 = 47. All labels share the width of the widest text plus 10.
void TestImageNotesWidget::labelsShareTheInnerHeight()
{
    QWidget holder;
    ImageNotesWidget *widget = makeWidget(&holder, QSize(400, 552));
    for (int i = 0; i < 27; ++i)
        widget->addValue(QStringLiteral("L%1").arg(i + 1), Qt::white, Qt::blue, QPointF());
    QImage image(400, 552, QImage::Format_ARGB32);
    QPainter painter(&image);
    widget->paintTo(painter, image.rect());
    // The font is taken from the painter while it is still active, since end() would reset it.
    const QFontMetrics metrics(painter.font());
    painter.end();
    QCOMPARE(widget->layoutRect(), QRect(6, 6, 388, 540));
    const int height = qMin(metrics.height() + 4, 20);
    int widest = 0;
    for (const ImageNoteValue &value : widget->values())
        widest = qMax(widest, metrics.horizontalAdvance(value.text));
    for (int j = 0; j < 27; ++j) {
        const QRect box = widget->values().at(j).rect;
        QCOMPARE(box.height(), height);
        QCOMPARE(box.top(), int(6 + j * 20 + (20 - height) / 2.0));
        QCOMPARE(box.width(), widest + 10);
    }
}

void TestImageNotesWidget::labelSelection()
{
    ImageNotesWidget widget;
    widget.addValue(QStringLiteral("a"), Qt::white, Qt::red, QPointF());
    widget.addValue(QStringLiteral("b"), Qt::white, Qt::red, QPointF());
    widget.select(1);
    QCOMPARE(widget.selectedValue(), 1);
    widget.select(-1);
    QCOMPARE(widget.selectedValue(), -1);
}

void TestImageNotesWidget::itemSelection()
{
    ImageNotesWidget widget;
    auto *first = new ImageNoteItemText(QStringLiteral("one"), 1, QPointF(0.2, 0.2), &widget);
    auto *second = new ImageNoteItemText(QStringLiteral("two"), 2, QPointF(0.8, 0.8), &widget);
    // This item is left without setSelectable(true), so asking for uid 3 below clears the
    // selection instead of moving it.
    auto *fixed = new ImageNoteItemText(QStringLiteral("fixed"), 3, QPointF(0.5, 0.5), &widget);
    first->setSelectable(true);
    second->setSelectable(true);
    widget.addItem(first);
    widget.addItem(second);
    widget.addItem(fixed);
    QSignalSpy selected(&widget, &ImageNotesWidget::itemSelected);
    widget.selectItem(2);
    QCOMPARE(widget.selectedItem(), 2);
    widget.selectItem(3);
    QCOMPARE(widget.selectedItem(), -1);
    widget.selectItem(-1);
    // Each call emits the signal, the last one included, although nothing was selected by then.
    QCOMPARE(selected.count(), 3);
    QCOMPARE(selected.last().first().toInt(), -1);

    QSignalSpy colour(second, &ImageNoteItem::brushColorChanged);
    widget.setItemColor(2, false, false, Qt::green);
    // Setting the same colour again must stay silent, so the spy counts one change for two calls.
    // With both flags true the colour goes to the selected pen instead of the brush.
    widget.setItemColor(2, false, false, Qt::green);
    QCOMPARE(colour.count(), 1);
    widget.setItemColor(2, true, true, Qt::red);
    QCOMPARE(second->selectedPenColor(), QColor(Qt::red));
}

// Every property of a note item, the read-only uid included, has its change signal named after it.
void TestImageNotesWidget::itemPropertiesSignalTheirChanges()
{
    const QMetaObject &meta = ImageNoteItem::staticMetaObject;
    QStringList names;
    // Starting at propertyOffset() leaves out what QObject declares, such as objectName.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        names << QString::fromLatin1(property.name());
        QVERIFY2(property.hasNotifySignal(), property.name());
        QCOMPARE(property.notifySignal().methodSignature(), QByteArray(property.name()) + "Changed()");
    }
    // The meta-object lists properties in the order of their declaration, so adding or moving one
    // means changing this list too.
    QCOMPARE(names, QStringList({ "uid", "selectable", "selected", "penColor", "brushColor",
                                  "selectedPenColor", "selectedBrushColor", "position", "rect" }));
}

void TestImageNotesWidget::clicks()
{
    QWidget holder;
    ImageNotesWidget *widget = makeWidget(&holder, QSize(312, 612));
    // An outline covering the upper half of the picture, selectable, and a label over part of it.
    auto *half = new ImageNoteItemPath(
        { { 0, { 0, 0 } }, { 1, { 1, 0 } }, { 1, { 1, 0.5 } }, { 1, { 0, 0.5 } } }, 7, widget);
    half->setSelectable(true);
    // The lower half gets uid -1 and is not made selectable; a click on it must not emit
    // itemSelected.
    auto *hidden = new ImageNoteItemPath(
        { { 0, { 0, 0.5 } }, { 1, { 1, 0.5 } }, { 1, { 1, 1 } }, { 1, { 0, 1 } } }, -1, widget);
    widget->addItem(half);
    widget->addItem(hidden);
    QSignalSpy selected(widget, &ImageNotesWidget::itemSelected);
    QSignalSpy notes(widget, &ImageNotesWidget::clickedOnNote);

    // Before the first paint no item has a box.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(selected.count(), 0);

    widget->addValue(QStringLiteral("label"), Qt::white, Qt::red, QPointF(0.5, 0.25));
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    // repaint() paints at once, without waiting for the event loop, so the label's box and the
    // frame read below belong to the layout with the label in it.
    widget->repaint();
    const QRect box = widget->values().first().rect;
    QTest::mouseClick(widget, Qt::LeftButton, {}, box.center());
    QCOMPARE(notes.count(), 1);
    // A click on a label reports the note only and leaves the items alone.
    QCOMPARE(selected.count(), 0);

    const QRect frame = widget->pictureFrame();
    // One eighth of the height lies in the upper outline, three quarters in the lower one. The
    // frame is used rather than the widget's size because the label has narrowed the picture.
    QTest::mouseClick(widget, Qt::LeftButton, {}, frame.topLeft() + QPoint(10, frame.height() / 8));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last().first().toInt(), 7);
    QTest::mouseClick(widget, Qt::LeftButton, {}, frame.topLeft() + QPoint(10, frame.height() * 3 / 4));
    QCOMPARE(selected.count(), 1);
}

void TestImageNotesWidget::labelTextReadsOnItsFill_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<double>("energy");
    // The theme palettes' window and text colours, on each zone colour of the labels.
    const struct
    {
        const char *name;
        QColor window, text;
    } themes[] = { { "light", QColor(0xFF, 0xFF, 0xFF), QColor(0x33, 0x33, 0x33) },
                   { "dark", QColor(0x1E, 0x1E, 0x1E), QColor(0xEB, 0xEB, 0xEB) } };
    // Two themes and five energies make ten rows, with tags such as "light 1". The test uses the
    // tag again for the name of its picture, with a hyphen for the space.
    for (const auto &theme : themes) {
        for (double energy : { 1.0, 3.0, 5.0, 7.0, 9.0 })
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(theme.name)).arg(energy)))
                << theme.window << theme.text << energy;
    }
}

void TestImageNotesWidget::labelTextReadsOnItsFill()
{
    QFETCH(QColor, window);
    QFETCH(QColor, windowText);
    QFETCH(double, energy);
    QWidget holder;
    ImageNotesWidget *widget = makeWidget(&holder, QSize(300, 200));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, windowText);
    widget->setPalette(palette);
    const QColor fill = getEnergyColor(energy);
    widget->addValue(QStringLiteral("Kreuzbein"), fill, Qt::red, QPointF());
    QImage image(300, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    widget->paintTo(painter, image.rect());
    painter.end();
    // Inside the label, away from its rounded border: the fill and the text's strokes.
    const QRect box = widget->values().first().rect.adjusted(4, 2, -4, -2);
    // A label squeezed to almost nothing would leave too few pixels for the scan below to mean
    // anything, so its width is checked first.
    QVERIFY(box.width() > QFontMetrics(widget->font()).horizontalAdvance(QStringLiteral("Kreuzbein")) / 2);
    QCOMPARE(image.pixelColor(box.left() + 1, box.top() + 1), fill);
    // A contrast ratio of 1 means equal colours and is the lowest possible. The scan keeps the
    // highest ratio because smoothed glyph edges blend into the fill, and just the core of a
    // stroke shows the real text colour. The limit of 4.5 is the WCAG AA minimum for normal text.
    double best = 1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            best = qMax(best, contrastRatio(image.pixelColor(x, y), fill));
    }
    QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
    // With LUMETRA_TEST_SHOTS naming a folder, the label's picture goes there for a look.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        image.copy(widget->values().first().rect.adjusted(-4, -4, 4, 4))
            .save(QDir(shots).filePath(QStringLiteral("label-%1.png")
                                           .arg(QString::fromLatin1(QTest::currentDataTag())
                                                    .replace(QLatin1Char(' '), QLatin1Char('-')))));
    // Where the theme's text colour reads, the label keeps it.
    if (contrastRatio(windowText, fill) >= 4.5)
        QCOMPARE(widget->labelTextColor(fill), windowText);
}

void TestImageNotesWidget::pictures()
{
    ImageNotesWidget widget;
    widget.setVectorImage(m_svg);
    widget.addValue(QStringLiteral("C1 4.20"), QColor(0xB3, 0xD7, 0x9C), Qt::darkGreen, QPointF(0.5, 0.1));
    widget.addValue(QStringLiteral("T6 6.80"), QColor(0xFB, 0xF9, 0xD2), Qt::darkYellow, QPointF(0.5, 0.5));
    widget.addValue(QStringLiteral("L3 1.90"), QColor(0xE6, 0x85, 0x9F), Qt::darkRed, QPointF());
    auto *caption = new ImageNoteItemText(QStringLiteral("Spine"), 1, QPointF(0.5, 0.95), &widget);
    widget.addItem(caption);
    widget.select(1);
    // An invalid size selects the default of 650 x 900. At a ratio of 2 that gives 1300 x 1800
    // device pixels.
    const QPixmap picture = widget.getAsPicture(QSize(-1, -1), 2.0);
    QCOMPARE(picture.size(), QSize(1300, 1800));
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    const QString folder
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", m_dir.path()) + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    QVERIFY(widget.saveAsPicture(folder + QStringLiteral("/imagenotes.png"), QSize(-1, -1)));
}

QTEST_MAIN(TestImageNotesWidget)
#include "tst_imagenoteswidget.moc"
