#include "fallbackscanengine.h"

#include "adddata.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kGlowThreshold = 40;
constexpr double kPi = 3.14159265358979323846;

const char *const kMeridians[] = { "Yin of Heart",
                                   "Yin of Lungs",
                                   "Yin of Liver",
                                   "Yin of Spleen",
                                   "Yin of Kidneys",
                                   "Yin of Pericardium",
                                   "Yang of Small intestine",
                                   "Yang of Large intestine",
                                   "Yang of Gallbladder",
                                   "Yang of Stomach",
                                   "Yang of Triple warmer",
                                   "Yang of Bladder" };
const char *const kLifestyle[]
    = { "physical", "nutrition", "environment", "psychology", "sleeping", "hormonal" };
const char *const kEnneagram[] = { "reformer", "helper",     "archiever",  "individualist", "investigator",
                                   "loyalist", "enthusiast", "chalennger", "peacemaker" };

QString pngBase64(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

ScanNode calibrationNode(const ScanCalibration &calibration)
{
    ScanNode node(QStringLiteral("calibration"));
    ScanNode &common = node.child(QStringLiteral("common"));
    common.setValue(QStringLiteral("DeviceType"), calibration.deviceType);
    common.setValue(QStringLiteral("EnergyMultiplier"), calibration.energyMultiplier);
    common.setValue(QStringLiteral("MidIntensity"), calibration.midIntensity);
    common.setValue(QStringLiteral("TestObjectArea"), calibration.testObjectArea);
    return node;
}

double fingerEnergy(const ScanNode &finger)
{
    const ScanNode *common = finger.findChild(QStringLiteral("common"));
    return common ? common->value(QStringLiteral("Energy")).toDouble() : 0.0;
}

// Energy on the 0-100 scale and stress on 0-10 from the per-finger energies.
void summary(const QVector<double> &energies, double *energy, double *stress)
{
    double sum = 0, sq = 0;
    for (double e : energies) {
        sum += e;
        sq += e * e;
    }
    const double n = qMax(1, energies.size());
    const double mean = sum / n;
    const double dev = std::sqrt(qMax(0.0, sq / n - mean * mean));
    *energy = qBound(0.0, mean * 100.0, 100.0);
    *stress = qBound(0.0, mean > 0 ? 10.0 * dev / mean : 0.0, 10.0);
}

} // namespace

QString FallbackScanEngine::fingerName(int finger)
{
    return QStringLiteral("%1%2").arg(finger < 5 ? QLatin1Char('R') : QLatin1Char('L')).arg(finger % 5 + 1);
}

FingerAnalysis FallbackScanEngine::analyseFinger(const FingerImage &image, const ScanCalibration &calibration)
{
    FingerAnalysis result;
    QImage picture;
    if (!picture.loadFromData(image.png, "PNG") || picture.isNull() || picture.width() > 4096
        || picture.height() > 4096)
        return result; // code 4: unreadable
    picture = picture.convertToFormat(QImage::Format_Grayscale8);

    const int w = picture.width();
    const int h = picture.height();
    double count = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0, intensity = 0;
    QVector<int> histogram(256, 0);
    for (int y = 0; y < h; ++y) {
        const uchar *line = picture.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            ++histogram[line[x]];
            if (line[x] < kGlowThreshold)
                continue;
            count += 1;
            intensity += line[x];
            sx += x;
            sy += y;
            sxx += double(x) * x;
            syy += double(y) * y;
            sxy += double(x) * y;
        }
    }

    const QStringList custom = image.ellipseText.split(QLatin1Char('|'));
    if (custom.size() == 5) {
        result.cx = custom.at(0).toDouble();
        result.cy = custom.at(1).toDouble();
        result.axisA = custom.at(2).toDouble();
        result.axisB = custom.at(3).toDouble();
        result.theta = custom.at(4).toDouble();
        result.code = 0;
    } else if (count < 16) {
        result.cx = w / 2.0;
        result.cy = h / 2.0;
        result.axisA = result.axisB = qMin(w, h) / 4.0;
        result.code = 1;
    } else {
        result.cx = sx / count;
        result.cy = sy / count;
        const double vxx = sxx / count - result.cx * result.cx;
        const double vyy = syy / count - result.cy * result.cy;
        const double vxy = sxy / count - result.cx * result.cy;
        const double tr = (vxx + vyy) / 2.0;
        const double disc = std::sqrt(qMax(0.0, tr * tr - (vxx * vyy - vxy * vxy)));
        result.axisA = 2.0 * std::sqrt(qMax(0.0, tr + disc));
        result.axisB = 2.0 * std::sqrt(qMax(0.0, tr - disc));
        result.theta = std::fmod(0.5 * std::atan2(2.0 * vxy, vxx - vyy) + 2.0 * kPi, 2.0 * kPi);
        const bool atBorder = result.cx - result.axisA < 1 || result.cy - result.axisA < 1
            || result.cx + result.axisA > w - 1 || result.cy + result.axisA > h - 1;
        result.code = atBorder ? 3 : 0;
    }

    ScanNode &node = result.node;
    node = ScanNode(fingerName(image.finger));
    node.setValue(QStringLiteral("picture"), QString::fromLatin1(image.png.toBase64()));
    ScanNode &common = node.child(QStringLiteral("common"));
    const double energy = intensity * 4e-6 * calibration.energyMultiplier;
    common.setValue(QStringLiteral("Finger"), image.finger);
    common.setValue(QStringLiteral("Intensity"), qint64(intensity));
    common.setValue(QStringLiteral("Energy"), energy);
    common.setValue(QStringLiteral("MidIntensity"), count > 0 ? intensity / count : 0.0);
    common.setValue(QStringLiteral("Area"), qint64(count));
    common.setValue(QStringLiteral("InnerNoiseArea"), 0);
    common.setValue(QStringLiteral("CoeffEntropy"), 0.0);
    common.setValue(QStringLiteral("InnerArea"), kPi * result.axisA * result.axisB / 4.0);
    common.setValue(QStringLiteral("NormArea"),
                    calibration.testObjectArea > 0 ? count / calibration.testObjectArea : 0.0);
    common.setValue(QStringLiteral("InnerNoiseAreaPercent"), 0.0);
    ScanNode &ellipse = node.child(QStringLiteral("ellipse"));
    ellipse.setValue(QStringLiteral("CX"), result.cx);
    ellipse.setValue(QStringLiteral("CY"), result.cy);
    ellipse.setValue(QStringLiteral("AxisA"), result.axisA);
    ellipse.setValue(QStringLiteral("AxisB"), result.axisB);
    ellipse.setValue(QStringLiteral("Theta"), result.theta);
    QStringList spectrum;
    for (int v : histogram)
        spectrum << QString::number(v);
    node.child(QStringLiteral("spectrum"))
        .setValue(QStringLiteral("filtered"), spectrum.join(QLatin1Char('|')));
    ScanNode &stat = node.child(QStringLiteral("stat"));
    for (const char *key : { "VarS", "VarSCal", "VarI", "VarR", "Stress" })
        stat.setValue(QString::fromLatin1(key), 0.0);
    node.addChild(AddData::deviceNode(image.adddata));
    return result;
}

bool FallbackScanEngine::calculate(int exptype, const QVector<FingerImage> &images,
                                   const QVector<ScanNode> &fingerNodes, const ScanCalibration &calibration,
                                   ScanNode *section, QString *error)
{
    if (images.size() != fingerNodes.size() || images.isEmpty()) {
        *error = QStringLiteral("no images");
        return false;
    }
    if (exptype == 2) {
        *section = ScanNode(QStringLiteral("energy"));
        buildFullScan(images, fingerNodes, calibration, section);
        return true;
    }
    if (exptype == 4) {
        *section = ScanNode(QStringLiteral("params"));
        QVector<double> energies;
        for (int i = 0; i < images.size(); ++i) {
            ScanNode finger = fingerNodes.at(i);
            energies << fingerEnergy(finger);
            finger.setName(images.at(i).finger == 8 ? QStringLiteral("fingerL") : QStringLiteral("fingerR"));
            section->child(QStringLiteral("fingers")).addChild(std::move(finger));
        }
        double energy = 0, stress = 0;
        summary(energies, &energy, &stress);
        ScanNode &common = section->child(QStringLiteral("common"));
        common.setValue(QStringLiteral("Stress"), stress);
        common.setValue(QStringLiteral("Energy"), energy);
        section->addChild(calibrationNode(calibration));
        return true;
    }
    if (exptype == 8) {
        *section = ScanNode(QStringLiteral("fingerlist"));
        ScanNode &fingers = section->child(QStringLiteral("fingers"));
        for (int i = 0; i < images.size(); ++i) {
            ScanNode finger = fingerNodes.at(i);
            finger.setName(QStringLiteral("finger%1").arg(images.at(i).slot));
            fingers.addChild(std::move(finger));
        }
        section->addChild(calibrationNode(calibration));
        return true;
    }
    *error = QStringLiteral("kind %1 is not calculated").arg(exptype);
    return false;
}

void FallbackScanEngine::buildFullScan(const QVector<FingerImage> &images,
                                       const QVector<ScanNode> &fingerNodes,
                                       const ScanCalibration &calibration, ScanNode *energy)
{
    QVector<double> energies(10, 0.0);
    ScanNode &fingers = energy->child(QStringLiteral("fingers"));
    for (int i = 0; i < images.size(); ++i) {
        const int f = images.at(i).finger;
        if (f >= 0 && f < 10)
            energies[f] = fingerEnergy(fingerNodes.at(i));
    }
    // The loader expects this child order; each finger node is named after its finger.
    for (const char *name : { "L1", "R1", "L2", "R2", "L3", "R3", "L4", "R4", "L5", "R5" }) {
        for (const auto &node : fingerNodes) {
            if (node.name() == QLatin1String(name))
                fingers.addChild(node);
        }
    }

    double total = 0, stress = 0;
    summary(energies, &total, &stress);
    double left = 0, right = 0;
    for (int f = 0; f < 10; ++f)
        (f < 5 ? right : left) += energies[f];
    const double balance = left + right > 0 ? (left - right) / (left + right) : 0.0;

    ScanNode &params = energy->child(QStringLiteral("params")).child(QStringLiteral("common"));
    params.setValue(QStringLiteral("Stress"), stress);
    params.setValue(QStringLiteral("Energy"), total);
    for (const QString &suffix : { QString(), QStringLiteral("W") }) {
        params.setValue(QStringLiteral("LeftDisbalanceOrgansCount") + suffix, 20);
        params.setValue(QStringLiteral("RightDisbalanceOrgansCount") + suffix, 20);
        params.setValue(QStringLiteral("LeftBalanceEnergyDomination") + suffix, 4);
        params.setValue(QStringLiteral("RightBalanceEnergyDomination") + suffix, 4);
        params.setValue(QStringLiteral("Resilience") + suffix,
                        qBound(0.0, total * (suffix.isEmpty() ? 0.9 : 0.95), 100.0));
    }
    const double hs = total * 0.25;
    params.setValue(QStringLiteral("EnergyReserve"), hs);

    energy->addChild(calibrationNode(calibration));

    ScanNode &chakras = energy->child(QStringLiteral("chakras")).child(QStringLiteral("common"));
    for (int i = 0; i < 7; ++i) {
        const double l = energies[5 + i % 5];
        const double r = energies[i % 5];
        chakras.setValue(QStringLiteral("Value%1").arg(i), (l + r) * 50.0);
        chakras.setValue(QStringLiteral("Align%1").arg(i), balance * 100.0);
        chakras.setValue(QStringLiteral("Asymmetry%1").arg(i), l + r > 0 ? 100.0 * (l - r) / (l + r) : 0.0);
    }

    ScanNode &diagram = energy->child(QStringLiteral("diagram"));
    diagram.child(QStringLiteral("common")).setValue(QStringLiteral("hs"), hs);
    for (const QString &side : { QStringLiteral("right"), QStringLiteral("left") }) {
        ScanNode &node = diagram.child(side);
        node.setValue(QStringLiteral("count"), 5);
        for (int i = 0; i < 5; ++i) {
            const int f = side == QLatin1String("right") ? i : 5 + i;
            node.setValue(QStringLiteral("Name%1").arg(i), QStringLiteral("Zone %1").arg(i + 1));
            node.setValue(QStringLiteral("NameW%1").arg(i), QStringLiteral("Zone %1").arg(i + 1));
            node.setValue(QStringLiteral("Value%1").arg(i), energies[f] * 100.0);
            node.setValue(QStringLiteral("ValueI%1").arg(i), energies[f] * 100.0);
            node.setValue(QStringLiteral("Finger%1").arg(i), f);
            node.setValue(QStringLiteral("Sector%1").arg(i), 0);
        }
    }

    ScanNode &efield = energy->child(QStringLiteral("efield"));
    for (const QString &view :
         { QStringLiteral("efieldl"), QStringLiteral("efieldf"), QStringLiteral("efieldr") }) {
        QImage picture(600, 950, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromHsv(int(total * 2.4) % 360, 200, 255, 160));
        painter.drawEllipse(QPointF(300, 475), 100 + total, 275 + total);
        painter.end();
        ScanNode &node = efield.child(view);
        node.setValue(QStringLiteral("picture"), pngBase64(picture));
        node.setValue(QStringLiteral("picturebw"),
                      pngBase64(picture.convertToFormat(QImage::Format_Grayscale8)));
        ScanNode &common = node.child(QStringLiteral("common"));
        common.setValue(QStringLiteral("area"), 0.0);
        common.setValue(QStringLiteral("intencity"), 0);
        common.setValue(QStringLiteral("midintencity"), 0.0);
        common.setValue(QStringLiteral("symm"), 0.0);
        ScanNode &crop = node.child(QStringLiteral("croprect"));
        crop.setValue(QStringLiteral("left"), 0);
        crop.setValue(QStringLiteral("top"), 0);
        crop.setValue(QStringLiteral("right"), 599);
        crop.setValue(QStringLiteral("bottom"), 949);
        ScanNode &contour = node.child(QStringLiteral("contour"));
        contour.setValue(QStringLiteral("contour"), QString());
        contour.setValue(QStringLiteral("acenterx"), 300);
        contour.setValue(QStringLiteral("acentery"), 475);
        contour.setValue(QStringLiteral("axisa"), 100);
        contour.setValue(QStringLiteral("axisb"), 275);
        contour.setValue(QStringLiteral("awidth"), 200);
        node.child(QStringLiteral("sectors")).setValue(QStringLiteral("count"), 0);
    }

    ScanNode &organs = energy->child(QStringLiteral("organs"));
    for (const QString &suffix : { QString(), QStringLiteral("W") }) {
        ScanNode &meridians = organs.child(QStringLiteral("meridians") + suffix);
        for (int i = 0; i < 12; ++i) {
            meridians.setValue(QStringLiteral("Name%1").arg(i), QString::fromLatin1(kMeridians[i]));
            meridians.setValue(QStringLiteral("Left_value%1").arg(i), energies[5 + i % 5] * 100.0);
            meridians.setValue(QStringLiteral("Right_value%1").arg(i), energies[i % 5] * 100.0);
            meridians.setValue(QStringLiteral("Disbalance%1").arg(i), balance * 100.0);
            meridians.setValue(QStringLiteral("Organs%1").arg(i), QString());
        }
        meridians.setValue(QStringLiteral("middisbalance"), balance * 100.0);
        for (const char *group : { "organs", "systems", "vertebras", "doshas", "teeth" })
            organs.child(QString::fromLatin1(group) + suffix).setValue(QStringLiteral("middisbalance"), 0.0);
    }

    ScanNode &lifestyle = energy->child(QStringLiteral("lifestyle")).child(QStringLiteral("common"));
    for (const char *key : kLifestyle) {
        lifestyle.setValue(QString::fromLatin1(key), total);
        lifestyle.setValue(QString::fromLatin1(key) + QLatin1Char('W'), total);
    }
    ScanNode &enneagram = energy->child(QStringLiteral("enneagram")).child(QStringLiteral("common"));
    for (int i = 0; i < 9; ++i)
        enneagram.setValue(QString::fromLatin1(kEnneagram[i]), energies[i] * 100.0);
}
