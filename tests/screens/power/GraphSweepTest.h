#pragma once

#include "MeasurementBoardController.h"
#include "SharedDefaults.h"

#include <QSettings>
#include <QVector>
#include <QtEndian>

#include <cstring>

// Settings and readings of a graph sweep for the graph screen tests.
namespace GraphSweepTest {

// A sweep as the power settings page saves it. A long on time with a start
// delay just short of it keeps the board from measuring while a test feeds
// the readings itself; a short one lets the board measure a point a second.
inline void storeSweep(double start, int end, int points, int increment, bool boardMeasures, int code = 2)
{
    QSettings s;
    s.setValue(Key_CurrentPowerTest_TestType, int(MeasurementBoardController::GraphPowerTest));
    s.setValue(Key_CurrentGraphPowerTest_TestCode, code);
    s.setValue(Key_CurrentGraphPowerTest_StartLoad, start);
    s.setValue(Key_CurrentGraphPowerTest_EndLoad, end);
    s.setValue(Key_CurrentGraphPowerTest_TestPoints, points);
    s.setValue(Key_LoadIncrement, increment);
    s.setValue(Key_CurrentGraphPowerTest_OnTime, boardMeasures ? 1 : 60);
    s.setValue(Key_CurrentGraphPowerTest_OffTime, 0);
    s.setValue(Key_CurrentGraphPowerTest_StartDelay, boardMeasures ? 20 : 59000);
}

struct Reading
{
    float rms = 100.f;
    // Within the excess-current limit of every load up to 2560 ohms.
    float current = 270.f;
    float power = 50.f;
    float vPos = 420.f;
    float vNeg = -380.f;
    float crestFactor = 1.41f;
};

// One point as the controller reports it: the load it set, then the RMS and
// the peak reading measured there.
inline void measurePoint(MeasurementBoardController *controller, double load, const Reading &r = Reading())
{
    emit controller->loadApplied(float(load));
    emit controller->rmsDataReceived(r.rms, r.current, r.power);
    emit controller->peakDataReceived(r.vPos, r.vNeg, r.crestFactor, 200.f);
}

// The loads of the set-load commands the board received, in order.
inline QVector<double> setLoads(const QVector<QByteArray> &commands)
{
    QVector<double> loads;
    for (const QByteArray &c : commands) {
        if (c.size() == 8 && c.at(1) == '8') {
            const quint32 bits = qFromLittleEndian<quint32>(c.constData() + 2);
            float load = 0.f;
            memcpy(&load, &bits, sizeof load);
            loads << double(load);
        }
    }
    return loads;
}

} // namespace GraphSweepTest
