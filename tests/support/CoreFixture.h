#pragma once
// Fixture of the widget-free tests: a temporary program folder and a fixed clock, installed as
// the core's environment for the life of the fixture. Header only, so that the core's tests link
// the core alone.

#include "core/Environment.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace CoreSupport {

// A temporary folder with helpers to read and write its files.
struct Folder {
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    QByteArray readFile(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QString &name, const QByteArray &data) const
    {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(data);
    }
};

struct Fixture : Folder, Environment::Source {
    QDateTime clock = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));

    Fixture() { Environment::setSource(this); }
    ~Fixture() override
    {
        if (&Environment::source() == this)
            Environment::setSource(nullptr);
    }
    QDateTime now() override { return clock; }
    QString programDir() override { return dir.path(); }
};

}  // namespace CoreSupport
