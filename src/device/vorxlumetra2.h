#pragma once

// Driver of the second device generation: the first generation's capture path plus protocol,
// firmware and chip-identifier queries at open and the pulse-parameter command.

#include "vorxlumetra.h"

class VorxLumetra2 : public VorxLumetra
{
    Q_OBJECT

public:
    explicit VorxLumetra2(QObject *parent = nullptr);

    bool readParams() override;

protected:
    bool internalOpen() override;
    bool makeScan(QList<QByteArray> &images, bool &compressed, int finger, bool receiveOnly) override;
    bool internalWriteParams(const QStringList &names) override;
};
