#pragma once

// Draws QR codes as plain black squares on white, one k × k block per module, where k is the
// largest whole scale that keeps the picture within the asked size. Stateless; any thread.

#include <QImage>
#include <QObject>
#include <QString>

#include <qrcodegen.hpp>

class QrCodeGenerator : public QObject
{
    Q_OBJECT

public:
    explicit QrCodeGenerator(QObject *parent = nullptr);

    // The code of the text's UTF-8 bytes; a null image when the text is too long for any version
    // at that level or the size cannot hold one pixel per module.
    QImage generateQr(const QString &text, quint16 size, quint16 border, qrcodegen::QrCode::Ecc ecc) const;
    QImage qrCodeToImage(const qrcodegen::QrCode &code, quint16 border, quint16 size) const;
};
