#pragma once

// Shows a share link as a clickable label with its QR code; both can be copied to the
// clipboard. The link comes from the server: it is shown escaped and opens only through
// LinkOpener.

#include <QDialog>

#include <memory>

namespace Ui {
class ShareLinkDialog;
}

class ShareLinkDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShareLinkDialog(const QString &link, QWidget *parent = nullptr);
    ~ShareLinkDialog() override;

    QString link() const { return m_link; }
    QPixmap qrPixmap() const;

private:
    std::unique_ptr<Ui::ShareLinkDialog> m_ui;
    QString m_link;
};
