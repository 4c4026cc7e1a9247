#pragma once

// QAbstractItemModelTester for the program's list models. Qt 5.15's tester requires the root's
// flags to be empty or drop-only, while these models give the root Qt::ItemIsEnabled as their
// interface promises. The tester therefore runs in warning mode, and while one lives every other
// report of a tester fails the running test, as QtTest mode would. Qt stops its basic step at that
// report, so the root checks after it (children, parent, setData of the root) do not run; the
// row, column, index, parent and data checks of every change do.
//
// Main thread only; testers may nest and end in any order.

#include <QAbstractItemModelTester>
#include <QByteArray>
#include <QtTest>

namespace ListModelTesterDetail {

struct Filter
{
    Filter()
    {
        if (depth()++ == 0)
            previous() = qInstallMessageHandler(&Filter::handle);
    }
    ~Filter()
    {
        if (--depth() == 0)
            qInstallMessageHandler(previous());
    }
    Filter(const Filter &) = delete;
    Filter &operator=(const Filter &) = delete;

    static int &depth()
    {
        static int value = 0;
        return value;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler value = nullptr;
        return value;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const bool report = context.category && qstrcmp(context.category, "qt.modeltest") == 0
            && message.startsWith(QLatin1String("FAIL!"));
        // The root's flags: expected, and not worth a line of the test log at every change.
        if (report && message.contains(QLatin1String("flags == Qt::ItemIsDropEnabled || flags == 0")))
            return;
        if (previous())
            previous()(type, context, message);
        if (!report)
            return;
        // As the tester's own QtTest mode reports, so QEXPECT_FAIL applies as well.
        const QByteArray text = message.toLocal8Bit();
        QTest::qVerify(false, text.constData(), "", context.file ? context.file : __FILE__, context.line);
    }
};

} // namespace ListModelTesterDetail

class ListModelTester : private ListModelTesterDetail::Filter, public QAbstractItemModelTester
{
public:
    explicit ListModelTester(QAbstractItemModel *model, QObject *parent = nullptr)
        : QAbstractItemModelTester(model, FailureReportingMode::Warning, parent)
    {
    }
};
