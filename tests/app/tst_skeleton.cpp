/*
 * Checks that the tests run with Qt's offscreen platform selected.
 */
#include <QtTest>

class TestSkeleton : public QObject
{
    Q_OBJECT
private slots:
    void offscreenPlatform() { QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen")); }
};

QTEST_MAIN(TestSkeleton)
#include "tst_skeleton.moc"
