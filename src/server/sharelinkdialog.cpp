/*
 * Builds the whole dialog from one link in the constructor: the label, the QR picture and both
 * copy actions. The link has no setter, so label, picture and clipboard text cannot drift apart.
 */
#include "sharelinkdialog.h"

#include "linkopener.h"
#include "qrcodegenerator.h"
#include "serverresources.h"
#include "ui_sharelinkdialog.h"
#include "utils.h"
#include "utilsgui.h"

#include <QClipboard>
#include <QGuiApplication>

ShareLinkDialog::ShareLinkDialog(const QString &link, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ShareLinkDialog>())
    , m_link(link)
{
    initServerResources();
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A quote or "<" in the link would otherwise end the attribute or start a tag. The label
    // decodes the entities again, so linkActivated delivers the plain address.
    const QString escaped = htmlSpecialChars(link);
    m_ui->URLLabel->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(escaped));
    connect(m_ui->URLLabel, &QLabel::linkActivated, this,
            [](const QString &target) { LinkOpener::open(QUrl(target)); });

    {
        QrCodeGenerator generator;
        m_ui->QRLabel->setPixmap(
            QPixmap::fromImage(generator.generateQr(link, 200, 0, qrcodegen::QrCode::Ecc::MEDIUM)));
    }

    // Copies the stored link, as the label's text is escaped markup.
    connect(m_ui->CopyUrlButton, &QToolButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(m_link); });
    connect(m_ui->CopyQrButton, &QToolButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setPixmap(qrPixmap()); });

    centerWindowOnDesktop(this);
}

ShareLinkDialog::~ShareLinkDialog() = default;

QPixmap ShareLinkDialog::qrPixmap() const
{
    // The tag picks the overload that returns a pixmap and not a pointer; without a picture it is
    // a null pixmap.
    return m_ui->QRLabel->pixmap(Qt::ReturnByValue);
}
