// One copy of the program working on the contacts archive of a folder, started several times
// at once by tst_archiveconcurrency:
//
//   archive_worker write <folder> <worker> <operations>
//      appends cards of its own and rewrites some of them; every text field of a card holds the
//      same tag "<worker>-<card>-<generation>" (cut to the field's capacity), so a card written
//      half by one copy and half by another shows. At the end it prints the tag it last wrote
//      at each of its positions: "card <position> <tag>".
//   archive_worker scan <folder>
//      scans the archive again and again until a file "stop" appears in the folder, checking
//      that each card is whole and that the count never goes down.
//
// Both print "waited <longest lock wait in ms> operations <n>" and end with 0, or print
// "FAIL ..." and end with 1.
#include "archives/contacts/ContattoCard.h"
#include "core/ArchiveFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTextStream>

#include <cstdio>

namespace {

QTextStream out(stdout);

Card tagged(const QString &tag)
{
    const CardLayout &l = Contatto::layout();
    Card c(l);
    for (int i = 0; i < l.fieldCount(); ++i)
        if (l.field(i).kind != SlotKind::Flag)
            c.setText(i, tag);
    return c;
}

// The card's tag, or an empty text when its fields do not all hold the same one.
QString tagOf(const CardView &v)
{
    const CardLayout &l = v.layout();
    const QString tag = v.text(0);
    for (int i = 1; i < l.fieldCount(); ++i)
        if (l.field(i).kind != SlotKind::Flag && v.text(i) != tag.left(l.field(i).capacity))
            return QString();
    return tag;
}

int fail(const QString &what)
{
    out << "FAIL " << what << Qt::endl;
    return 1;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return fail("usage: archive_worker write <folder> <worker> <operations> | scan <folder>");
    const QString path = args.at(2) + QStringLiteral("/") + QString::fromLatin1(Contatto::fileName());
    ArchiveFile::setLockWaitMs(30000);
    qint64 longest = 0;
    QElapsedTimer timer;
    const auto open = [&](ArchiveFile &f, ArchiveFile::Access access) {
        timer.start();
        const bool ok = f.open(access);
        longest = qMax(longest, timer.elapsed());
        return ok;
    };

    if (args.at(1) == QLatin1String("write") && args.size() == 5) {
        const int worker = args.at(3).toInt();
        const int operations = args.at(4).toInt();
        QMap<qint64, QString> mine;  // position → the tag last written there
        QRandomGenerator gen(quint32(worker) * 7919u + 1u);
        int cards = 0;
        for (int op = 0; op < operations; ++op) {
            ArchiveFile f(Contatto::layout(), path);
            if (!open(f, ArchiveFile::ReadWrite))
                return fail(QStringLiteral("open for writing: ") + f.errorString());
            if (op % 3 == 2 && !mine.isEmpty()) {
                // Rewrites one of its cards with the next generation of its tag.
                const qint64 pos = mine.keys().at(int(gen.bounded(mine.size())));
                Card c(Contatto::layout());
                if (!f.read(pos - 1, c))
                    return fail(QStringLiteral("read: ") + f.errorString());
                if (tagOf(c.view()) != mine.value(pos))
                    return fail(QStringLiteral("card %1 holds '%2' instead of '%3'").arg(pos).arg(tagOf(c.view()), mine.value(pos)));
                const QStringList parts = mine.value(pos).split(QLatin1Char('-'));
                const QString tag = QStringLiteral("%1-%2-%3").arg(parts.at(0), parts.at(1)).arg(parts.at(2).toInt() + 1);
                if (!f.update(pos - 1, tagged(tag)))
                    return fail(QStringLiteral("update: ") + f.errorString());
                mine[pos] = tag;
            } else {
                const QString tag = QStringLiteral("%1-%2-0").arg(worker).arg(cards++);
                qint64 pos = 0;
                if (!f.append(tagged(tag), &pos))
                    return fail(QStringLiteral("append: ") + f.errorString());
                if (mine.contains(pos))
                    return fail(QStringLiteral("position %1 given twice").arg(pos));
                mine.insert(pos, tag);
            }
        }
        for (auto it = mine.cbegin(); it != mine.cend(); ++it)
            out << "card " << it.key() << ' ' << it.value() << '\n';
        out << "waited " << longest << " operations " << operations << Qt::endl;
        return 0;
    }

    if (args.at(1) == QLatin1String("scan") && args.size() == 3) {
        const QString stop = args.at(2) + QStringLiteral("/stop");
        int last = 0;
        int scans = 0;
        for (bool stopping = false; !stopping;) {
            stopping = QFile::exists(stop);  // one more scan after the writers have ended
            ArchiveFile f(Contatto::layout(), path);
            if (!open(f, ArchiveFile::Read))
                return fail(QStringLiteral("open for reading: ") + f.errorString());
            if (f.count() < last)
                return fail(QStringLiteral("the count went down from %1 to %2").arg(last).arg(f.count()));
            last = f.count();
            QString torn;
            const bool ok = f.scan([&](const CardView &v, int p) {
                if (tagOf(v).isEmpty())
                    torn = QStringLiteral("card %1 is torn: '%2'").arg(p + 1).arg(v.text(0));
                return torn.isEmpty();
            });
            if (!ok)
                return fail(QStringLiteral("scan: ") + f.errorString());
            if (!torn.isEmpty())
                return fail(torn);
            ++scans;
        }
        out << "waited " << longest << " operations " << scans << Qt::endl;
        return 0;
    }
    return fail("unknown command");
}
