// One copy of the program using the password store of a folder, started several times at once
// by tst_archiveconcurrency:
//
//   store_worker change <folder> <worker> <changes>
//      reads the store and stores a value of its own, "W<worker>-<change>", again and again;
//      every read must find a value (the store always holds one).
//   store_worker read <folder>
//      reads the store again and again until a file "stop" appears in the folder; every read
//      must find a value.
//
// Both print "reads <n>" and end with 0, or print "FAIL ..." and end with 1.
#include "core/Environment.h"
#include "core/PasswordStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

QTextStream out(stdout);

int fail(const QString &what)
{
    out << "FAIL " << what << Qt::endl;
    return 1;
}

struct Folder : Environment::Source {
    QString folder;
    QDateTime now() override { return QDateTime::currentDateTime(); }
    QString programDir() override { return folder; }
};

// Reads the store; an empty text when it could not be read.
QString stored(bool *ok)
{
    QString value;
    *ok = PasswordStore::read(&value);
    return value;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return fail("usage: store_worker change <folder> <worker> <changes> | read <folder>");
    Folder folder;
    folder.folder = args.at(2);
    Environment::setSource(&folder);
    int reads = 0;
    bool ok = false;

    if (args.at(1) == QLatin1String("change") && args.size() == 5) {
        const int worker = args.at(3).toInt();
        const int changes = args.at(4).toInt();
        for (int i = 0; i < changes; ++i) {
            const QString before = stored(&ok);
            ++reads;
            if (!ok || before.isEmpty())
                return fail(QStringLiteral("read %1 found no value").arg(i));
            if (!PasswordStore::write(QStringLiteral("W%1-%2").arg(worker).arg(i)))
                return fail(QStringLiteral("change %1 failed").arg(i));
        }
    } else if (args.at(1) == QLatin1String("read")) {
        const QString stop = args.at(2) + QStringLiteral("/stop");
        while (!QFile::exists(stop)) {
            const QString value = stored(&ok);
            ++reads;
            if (!ok || value.isEmpty())
                return fail(QStringLiteral("read %1 found no value").arg(reads));
        }
    } else {
        return fail("unknown command");
    }
    out << "reads " << reads << Qt::endl;
    return 0;
}
