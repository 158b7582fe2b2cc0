#pragma once
// Running the command line in a test: a folder with a game and the scripted
// engine, the program started on it, and what it printed and returned.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>


struct TCliRun {
    int Code = -1;
    QByteArray Out, Err;
};

inline TCliRun RunCli(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(LADYEVID_CLI), args);
    EXPECT_TRUE(cli.waitForFinished(60000));
    return {cli.exitCode(), cli.readAllStandardOutput(), cli.readAllStandardError()};
}

inline QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A folder with a game of two half-moves' worth of text and an engine (the
// scripted one, started through a wrapper since --engine takes no arguments).
struct TWorkspace {
    QTemporaryDir dir;
    QString game = dir.filePath(QStringLiteral("game.pgn"));
    QString engine = dir.filePath(QStringLiteral("engine.sh"));

    explicit TWorkspace(const char* script = "basic.script")
    {
        Write(game, Bytes(QStringLiteral(LADYEVID_TEST_DATA "/pgn/two_games.pgn")));
        Write(engine, QStringLiteral("#!/bin/sh\nexec '%1' '%2'\n")
                          .arg(QStringLiteral(LADYEVID_FAKE_ENGINE),
                               QStringLiteral(LADYEVID_TEST_DATA "/engine/") + QLatin1String(script))
                          .toUtf8());
        QFile::setPermissions(engine, QFile::permissions(engine) | QFileDevice::ExeOwner);
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QStringList Review(const QStringList& more) const
    {
        return QStringList{QStringLiteral("--movetime"), QStringLiteral("20"), QStringLiteral("--engine"), engine} + more;
    }
};

