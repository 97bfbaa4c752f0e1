#pragma once

#include "Platform.h"
#include "TestResultManager.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestResultFactory.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QtTest>

// Result files of the data review tests, written by the registry's result
// store with a chosen asset ID, test date and overall result byte (a run
// stamps the time it ends, so the record goes through a staging file first),
// and damaged files written byte by byte.
class ResultFiles
{
public:
    explicit ResultFiles(TestResultManager *store)
        : m_store(store)
    {
    }

    static QString directory() { return Platform::path(TestResultManager::assetResultsDirectory); }

    // Removes every stored result.
    static void clear()
    {
        QDir dir(directory());
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
            QVERIFY(dir.remove(name));
    }

    static QStringList names() { return QDir(directory()).entryList(QDir::Files, QDir::Name); }

    // Saves a result holding the elements (made by the result factory) and
    // returns its file name.
    QString save(const QString &assetId, const QDateTime &date, int status,
                 const QList<Zk::VqrTestResultElement *> &elements = {}, const QString &sequence = QString())
    {
        m_store->deleteAllTestResults();
        for (Zk::VqrTestResultElement *element : elements) {
            m_store->setCurrentTestResult(element);
            m_store->storeCurrentTestResult();
        }
        m_store->setAssetId(assetId);
        m_store->setCurrentOverallStatus(Zk::Status(status));
        m_store->setApplianceData();
        Zk::VqrMedicalApplianceResult record = m_store->currentApplianceResult();
        record.testDate = date;
        record.testSequenceName = sequence;
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setByteOrder(QDataStream::LittleEndian);
            out << record;
        }
        const QString staging = QStringLiteral("staging");
        writeRaw(staging, bytes);
        if (!m_store->openApplianceResult(staging))
            return QStringLiteral("(staging not read)");
        QFile::remove(directory() + QLatin1Char('/') + staging);
        if (!m_store->saveCurrentApplianceResult())
            return QStringLiteral("(not saved)");
        return m_store->currentApplianceResultFileName();
    }

    static void writeRaw(const QString &name, const QByteArray &bytes)
    {
        QFile file(directory() + QLatin1Char('/') + name);
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.fileName()));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    static QByteArray readRaw(const QString &name)
    {
        QFile file(directory() + QLatin1Char('/') + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Elements as a sequence run hands them over.
    static Zk::VqrTestResultElement *element(quint8 id, quint8 statusByte)
    {
        Zk::VqrTestResultElement *e = Zk::VqrTestResultFactory::createElement(id);
        if (e)
            e->setStatusByte(statusByte);
        return e;
    }

    // One point of a graph test of points points.
    static Zk::VqrTestResultElement *graphPoint(quint8 id, quint8 statusByte, quint8 points)
    {
        Zk::VqrTestResultElement *e = element(id, statusByte);
        if (auto *graph = dynamic_cast<Zk::VqrTestResultElementGraphPowerTest *>(e))
            graph->u8NumResults = points;
        else if (auto *p2p = dynamic_cast<Zk::VqrTestResultElementESAGraphP2P *>(e))
            p2p->u8NumResults = points;
        return e;
    }

    static QList<Zk::VqrTestResultElement *> graphTest(quint8 id, int points, int failedPoint = -1, int count = -1)
    {
        QList<Zk::VqrTestResultElement *> elements;
        for (int i = 0; i < points; ++i)
            elements << graphPoint(id, i == failedPoint ? 2 : 1, quint8(count < 0 ? points : count));
        return elements;
    }

private:
    TestResultManager *m_store;
};
