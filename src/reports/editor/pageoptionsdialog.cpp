/*
 * Edits page setup in a dialog: margins, page numbering, and a header and footer picture with size
 * and position. The setters fill the form's widgets and the getters read them back, so apart from
 * the two picture-changed flags and a guard for size syncing, the widgets are the state. Edits in
 * the millimetre boxes pass through valueChanged, which refreshes the inches label and, for a
 * picture size, adjusts the other side to the picture's proportions. Header and footer share their
 * loading, clearing and alignment code. Call setPageInformation before setting margins or sizes,
 * because a box clamps a value to the limits it has at that moment.
 */
#include "pageoptionsdialog.h"

#include "directionisolates.h"
#include "multiimagepanel.h"
#include "pagedefaults.h"
#include "ui_pageoptionsdialog.h"
#include "utilsgui.h"

#include <QImageReader>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>

PageOptionsDialog::PageOptionsDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui_PageOptionsDialog>())
{
    // Creates the widgets and gives them their object names. The findChild lookups in
    // valueChanged, setGroupAlignment and groupAlignment build those names from text, so renaming
    // a widget in the form breaks them without a compile error.
    m_ui->setupUi(this);
    connect(m_ui->HeaderLoadPictureButton, &QPushButton::clicked, this,
            &PageOptionsDialog::on_HeaderLoadPictureButton_clicked);
    connect(m_ui->HeaderClearPictureButton, &QPushButton::clicked, this,
            &PageOptionsDialog::on_HeaderClearPictureButton_clicked);
    connect(m_ui->FooterLoadPictureButton, &QPushButton::clicked, this,
            &PageOptionsDialog::on_FooterLoadPictureButton_clicked);
    connect(m_ui->FooterClearPictureButton, &QPushButton::clicked, this,
            &PageOptionsDialog::on_FooterClearPictureButton_clicked);
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &PageOptionsDialog::on_buttonBox_clicked);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    const QList<QSpinBox *> mmBoxes
        = { m_ui->LeftMarginSpin,         m_ui->TopMarginSpin,          m_ui->RightMarginSpin,
            m_ui->BottomMarginSpin,       m_ui->HeaderPictureWidthSpin, m_ui->HeaderPictureHeightSpin,
            m_ui->FooterPictureWidthSpin, m_ui->FooterPictureHeightSpin };
    // Names the panel whose picture sets the proportions of this box. The margin boxes carry no
    // such property, which is how valueChanged knows to stop after updating their label.
    m_ui->HeaderPictureWidthSpin->setProperty("pix", QStringLiteral("HeaderPicture"));
    m_ui->HeaderPictureHeightSpin->setProperty("pix", QStringLiteral("HeaderPicture"));
    m_ui->FooterPictureWidthSpin->setProperty("pix", QStringLiteral("FooterPicture"));
    m_ui->FooterPictureHeightSpin->setProperty("pix", QStringLiteral("FooterPicture"));
    for (QSpinBox *box : mmBoxes) {
        // Must be connected before the minimum is raised below, or the signal that first fills the
        // labels would be lost.
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &PageOptionsDialog::valueChanged);
        // Raising the minimum past the form's value of -1 fills every inches label.
        box->setMinimum(0);
    }

    for (MultiImagePanel *panel : { m_ui->HeaderPicture, m_ui->FooterPicture }) {
        panel->setNoImagesText(tr("Empty"));
        panel->setTransformMode(Qt::SmoothTransformation);
        panel->setBgColor(palette().color(QPalette::Window));
        panel->setTextColor(palette().color(QPalette::Text));
        panel->setTextSize(font().pointSize());
        panel->setMargins(QMargins(2, 2, 2, 2));
    }
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Right to left a size keeps its unit after it ("10 mm", "12 pt").
    for (QSpinBox *box : findChildren<QSpinBox *>())
        DirectionIsolates::isolateValue(box);
    centerWindowOnDesktop(this);
}

PageOptionsDialog::~PageOptionsDialog() = default;

void PageOptionsDialog::setPageInformation(const QString &formatName, const QSizeF &pageSizeMm)
{
    // Fractions of a millimetre are dropped, and the inches are computed from the whole numbers:
    // 210 x 297 mm gives 8.27x11.69.
    const int w = int(pageSizeMm.width());
    const int h = int(pageSizeMm.height());
    m_ui->PageFormatLabel->setText(formatName);
    // Right to left the sizes stay left-to-right runs, and so does "mm" where a translation keeps it.
    const QString millimetres = QStringLiteral("%1x%2").arg(w).arg(h);
    const QString inches = QStringLiteral("%1x%2").arg(w / 25.4, 0, 'f', 2).arg(h / 25.4, 0, 'f', 2);
    m_ui->PageSizeLabel->setText(DirectionIsolates::ltrRuns(
        tr("%1x%2 mm (%3x%4 inches)").arg(w).arg(h).arg(w / 25.4, 0, 'f', 2).arg(h / 25.4, 0, 'f', 2),
        { millimetres + QStringLiteral(" mm"), millimetres, inches }));
    // All four margins are limited to a quarter of the page width, and picture heights to a
    // quarter of the page height. A 210 x 297 page allows margins up to 52 mm and pictures up to
    // 210 mm wide and 74 mm high. Lowering a maximum also cuts down a value already in the box.
    for (QSpinBox *box :
         { m_ui->LeftMarginSpin, m_ui->TopMarginSpin, m_ui->RightMarginSpin, m_ui->BottomMarginSpin })
        box->setMaximum(w / 4);
    m_ui->HeaderPictureWidthSpin->setMaximum(w);
    m_ui->FooterPictureWidthSpin->setMaximum(w);
    m_ui->HeaderPictureHeightSpin->setMaximum(h / 4);
    m_ui->FooterPictureHeightSpin->setMaximum(h / 4);
}

// The boxes hold whole millimetres, so 12.7 is stored as 12 and pageMargins returns 12.
void PageOptionsDialog::setPageMargins(const QMarginsF &margins)
{
    m_ui->LeftMarginSpin->setValue(int(margins.left()));
    m_ui->TopMarginSpin->setValue(int(margins.top()));
    m_ui->RightMarginSpin->setValue(int(margins.right()));
    m_ui->BottomMarginSpin->setValue(int(margins.bottom()));
}

QMarginsF PageOptionsDialog::pageMargins() const
{
    return QMarginsF(m_ui->LeftMarginSpin->value(), m_ui->TopMarginSpin->value(),
                     m_ui->RightMarginSpin->value(), m_ui->BottomMarginSpin->value());
}

void PageOptionsDialog::setShowPageNumbers(bool show)
{
    m_ui->ShowPageNumbersCheck->setChecked(show);
}

bool PageOptionsDialog::showPageNumbers() const
{
    return m_ui->ShowPageNumbersCheck->isChecked();
}

// The vertical and horizontal parts are handled separately: an alignment without a flag for one of
// them leaves that choice as it was.
void PageOptionsDialog::setPageNumbersAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignTop)
        m_ui->PageNumbersTopRadio->setChecked(true);
    if (alignment & Qt::AlignBottom)
        m_ui->PageNumbersBottomRadio->setChecked(true);
    if (alignment & Qt::AlignLeft)
        m_ui->PageNumbersLeftRadio->setChecked(true);
    if (alignment & Qt::AlignHCenter)
        m_ui->PageNumbersCenterRadio->setChecked(true);
    if (alignment & Qt::AlignRight)
        m_ui->PageNumbersRightRadio->setChecked(true);
}

Qt::Alignment PageOptionsDialog::pageNumbersAlignment() const
{
    // With no matching button checked, the result falls back to top and left, so it has both a
    // vertical and a horizontal part in every case.
    Qt::Alignment alignment = m_ui->PageNumbersBottomRadio->isChecked() ? Qt::AlignBottom : Qt::AlignTop;
    if (m_ui->PageNumbersCenterRadio->isChecked())
        alignment |= Qt::AlignHCenter;
    else if (m_ui->PageNumbersRightRadio->isChecked())
        alignment |= Qt::AlignRight;
    else
        alignment |= Qt::AlignLeft;
    return alignment;
}

void PageOptionsDialog::setPageNumbersFontSize(int size)
{
    m_ui->PageNumbersFontSizeSpinBox->setValue(size);
}

int PageOptionsDialog::pageNumbersFontSize() const
{
    return m_ui->PageNumbersFontSizeSpinBox->value();
}

void PageOptionsDialog::setGroupAlignment(const QString &group, Qt::Alignment alignment)
{
    // Builds the button's object name from its parts: "Header" and "Left" give
    // HeaderPositionLeftRadio.
    const auto radio = [this, &group](const char *position) {
        return findChild<QRadioButton *>(group + QStringLiteral("Position") + QLatin1String(position)
                                         + QStringLiteral("Radio"));
    };
    if (alignment & Qt::AlignLeft)
        radio("Left")->setChecked(true);
    if (alignment & Qt::AlignHCenter)
        radio("Center")->setChecked(true);
    if (alignment & Qt::AlignRight)
        radio("Right")->setChecked(true);
}

// Only the horizontal position comes from the buttons. The vertical part is AlignVCenter whatever
// was passed to setGroupAlignment, and left is the answer when neither center nor right is
// checked.
Qt::Alignment PageOptionsDialog::groupAlignment(const QString &group) const
{
    const auto checked = [this, &group](const char *position) {
        const auto *button = findChild<QRadioButton *>(group + QStringLiteral("Position")
                                                       + QLatin1String(position) + QStringLiteral("Radio"));
        return button && button->isChecked();
    };
    if (checked("Center"))
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (checked("Right"))
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void PageOptionsDialog::setHeaderAlignment(Qt::Alignment alignment)
{
    setGroupAlignment(QStringLiteral("Header"), alignment);
}

Qt::Alignment PageOptionsDialog::headerAlignment() const
{
    return groupAlignment(QStringLiteral("Header"));
}

void PageOptionsDialog::setFooterAlignment(Qt::Alignment alignment)
{
    setGroupAlignment(QStringLiteral("Footer"), alignment);
}

Qt::Alignment PageOptionsDialog::footerAlignment() const
{
    return groupAlignment(QStringLiteral("Footer"));
}

// Call this while the panel is empty to keep both sides as given. With a 300x200 picture loaded, a
// size of 60 x 20 ends as 30 x 20: width 60 first sets the height to 40, then height 20 sets the
// width to 30.
void PageOptionsDialog::setHeaderSizemm(const QSizeF &size)
{
    m_ui->HeaderPictureWidthSpin->setValue(int(size.width()));
    m_ui->HeaderPictureHeightSpin->setValue(int(size.height()));
}

QSizeF PageOptionsDialog::headerSizemm() const
{
    return QSizeF(m_ui->HeaderPictureWidthSpin->value(), m_ui->HeaderPictureHeightSpin->value());
}

void PageOptionsDialog::setFooterSizemm(const QSizeF &size)
{
    m_ui->FooterPictureWidthSpin->setValue(int(size.width()));
    m_ui->FooterPictureHeightSpin->setValue(int(size.height()));
}

QSizeF PageOptionsDialog::footerSizemm() const
{
    return QSizeF(m_ui->FooterPictureWidthSpin->value(), m_ui->FooterPictureHeightSpin->value());
}

// A null pixmap leaves the panel without a picture. The changed flags are not touched here, so
// each caller decides whether this counts as a change.
void PageOptionsDialog::setPanelPixmap(MultiImagePanel *panel, const QPixmap &pixmap)
{
    panel->reset();
    if (!pixmap.isNull()) {
        panel->addPicture(pixmap);
        panel->changeImage(0);
    }
    panel->update();
}

// An empty panel yields a null pixmap, the same value that setPanelPixmap takes to mean no
// picture.
QPixmap PageOptionsDialog::panelPixmap(const MultiImagePanel *panel)
{
    return panel->count() > 0 ? panel->getImage(0) : QPixmap();
}

void PageOptionsDialog::setHeaderPixmap(const QPixmap &pixmap)
{
    setPanelPixmap(m_ui->HeaderPicture, pixmap);
    // A picture handed in by the caller is the starting state, not an edit. Loading, clearing or
    // restoring defaults sets the flag.
    m_headerPixmapChanged = false;
}

QPixmap PageOptionsDialog::headerPixmap() const
{
    return panelPixmap(m_ui->HeaderPicture);
}

void PageOptionsDialog::setFooterPixmap(const QPixmap &pixmap)
{
    setPanelPixmap(m_ui->FooterPicture, pixmap);
    m_footerPixmapChanged = false;
}

QPixmap PageOptionsDialog::footerPixmap() const
{
    return panelPixmap(m_ui->FooterPicture);
}

void PageOptionsDialog::valueChanged(int value)
{
    // The box is known only through sender(), so a direct call to this slot does nothing.
    auto *box = qobject_cast<QSpinBox *>(sender());
    if (!box)
        return;
    const QString name = box->objectName();
    // Drops the four letters of "Spin" to find the label: LeftMarginSpin leads to LeftMarginLabel.
    // A value of 25 shows as 0.98 inches.
    if (auto *label = findChild<QLabel *>(name.left(name.size() - 4) + QStringLiteral("Label")))
        label->setText(tr("%1 inches").arg(value / 25.4, 0, 'f', 2));

    // Tested after the label update, so a box changed by its partner still refreshes its own
    // inches.
    if (m_syncingSize)
        return;
    // Keeps the partner's signal from writing back here; the flag is restored on every return.
    // Without it rounding would shrink the size: for a 300x200 picture, width 50 gives height 33,
    // which would give width 49, then height 32, then width 48.
    QScopedValueRollback<bool> syncing(m_syncingSize, true);
    const QString panelName = box->property("pix").toString();
    if (panelName.isEmpty())
        return;
    const auto *panel = findChild<MultiImagePanel *>(panelName);
    if (!panel || panel->count() == 0)
        return;
    const QPixmap picture = panel->getImage(0);
    if (picture.width() <= 0 || picture.height() <= 0)
        return;
    QString partnerName = name;
    int partnerValue;
    if (name.contains(QStringLiteral("Width"))) {
        partnerName.replace(QStringLiteral("Width"), QStringLiteral("Height"));
        // Multiplies before dividing to keep precision, in 64 bits so that the product cannot
        // overflow an int. The result is rounded down.
        partnerValue = int(qint64(value) * picture.height() / picture.width());
    } else {
        partnerName.replace(QStringLiteral("Height"), QStringLiteral("Width"));
        partnerValue = int(qint64(value) * picture.width() / picture.height());
    }
    if (auto *partner = findChild<QSpinBox *>(partnerName))
        partner->setValue(partnerValue);
}

// Bundles the header's widgets with a pointer to its flag, so that loadPicture and clearPicture
// can serve header and footer alike.
PageOptionsDialog::PictureGroup PageOptionsDialog::headerGroup()
{
    return { m_ui->HeaderPicture, m_ui->HeaderPictureWidthSpin, m_ui->HeaderPictureHeightSpin,
             &m_headerPixmapChanged };
}

PageOptionsDialog::PictureGroup PageOptionsDialog::footerGroup()
{
    return { m_ui->FooterPicture, m_ui->FooterPictureWidthSpin, m_ui->FooterPictureHeightSpin,
             &m_footerPixmapChanged };
}

void PageOptionsDialog::loadPicture(const PictureGroup &group)
{
    const QString path = getOpenFileName(this, tr("Select an image"), QStringLiteral("."),
                                         tr("JPEG (*.jpg *jpeg)\nPNG (*.png)"));
    // A cancelled selection, like an unreadable image below, returns before anything changes, so
    // the previous picture and its flag stay.
    if (path.isEmpty())
        return;
    QImageReader reader(path);
    // Applies the orientation stored in the file, so the width and height used from here on are
    // those of the upright picture.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
    if (image.width() > MaxPictureSide)
        image = image.scaledToWidth(MaxPictureSide, Qt::SmoothTransformation);
    // Tests the image as already reduced by the width step. Both steps keep the proportions, so
    // this one can only narrow the width further.
    if (image.height() > MaxPictureSide)
        image = image.scaledToHeight(MaxPictureSide, Qt::SmoothTransformation);
    const QPixmap pixmap = QPixmap::fromImage(image);
    setPanelPixmap(group.panel, pixmap);

    const int widthMm = int(pixmap.widthMM() / devicePixelRatioF());
    // If no usable physical width results, the size boxes keep their values, but the new picture
    // still counts as a change.
    if (widthMm > 0 && pixmap.width() > 0) {
        group.width->setValue(widthMm);
        // Uses the width the box accepted, which may be less than requested: for a 1000x200
        // picture, 264 mm cut to 210 gives height 42, not 52. The height is set here too because
        // an unchanged width emits no signal to update it.
        group.height->setValue(int(qint64(group.width->value()) * pixmap.height() / pixmap.width()));
    }
    *group.changed = true;
}

void PageOptionsDialog::clearPicture(const PictureGroup &group)
{
    setPanelPixmap(group.panel, QPixmap());
    group.width->setValue(0);
    group.height->setValue(0);
    *group.changed = true;
}

void PageOptionsDialog::on_HeaderLoadPictureButton_clicked()
{
    loadPicture(headerGroup());
}

void PageOptionsDialog::on_HeaderClearPictureButton_clicked()
{
    clearPicture(headerGroup());
}

void PageOptionsDialog::on_FooterLoadPictureButton_clicked()
{
    loadPicture(footerGroup());
}

void PageOptionsDialog::on_FooterClearPictureButton_clicked()
{
    clearPicture(footerGroup());
}

void PageOptionsDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    // A button with the reset role emits neither accepted nor rejected, so it has to be caught
    // through clicked, and the dialog stays open.
    if (m_ui->buttonBox->buttonRole(button) == QDialogButtonBox::ResetRole)
        restoreDefaults();
}

void PageOptionsDialog::restoreDefaults()
{
    setPageMargins(PageDefaults::pageMargins());
    setShowPageNumbers(PageDefaults::showPageNumbers());
    setPageNumbersAlignment(PageDefaults::pageNumbersAlignment());
    setPageNumbersFontSize(PageDefaults::pageNumbersFontSize());

    setHeaderAlignment(PageDefaults::headerAlignment());
    m_ui->HeaderPictureWidthSpin->setValue(int(PageDefaults::headerSizemm().width()));
    m_ui->HeaderPictureHeightSpin->setValue(int(PageDefaults::headerSizemm().height()));
    setPanelPixmap(m_ui->HeaderPicture, QPixmap::fromImage(PageDefaults::headerImage()));
    // Set by hand because setPanelPixmap leaves the flag alone, while setHeaderPixmap would clear
    // it.
    m_headerPixmapChanged = true;

    setFooterAlignment(PageDefaults::footerAlignment());
    m_ui->FooterPictureWidthSpin->setValue(int(PageDefaults::footerSizemm().width()));
    m_ui->FooterPictureHeightSpin->setValue(int(PageDefaults::footerSizemm().height()));
    // The default footer has no picture, unlike the header, whose image comes from PageDefaults.
    setPanelPixmap(m_ui->FooterPicture, QPixmap());
    m_footerPixmapChanged = true;
}
