#pragma once

#include <QPainter>

#include "DeviceClassifier.h"

// The drawing routines of the device kinds. Each draws into the square (0, 0)-(128, 128)
// of the painter, leaving a margin for the shadow that the renderer adds.
namespace artwork {

void drawDesktop(QPainter& painter, const DeviceSpec& spec);
void drawAllInOne(QPainter& painter, const DeviceSpec& spec);
void drawNotebook(QPainter& painter, const DeviceSpec& spec);
void drawTower(QPainter& painter, const DeviceSpec& spec);
void drawCompact(QPainter& painter, const DeviceSpec& spec);

void drawPhone(QPainter& painter, const DeviceSpec& spec);
void drawTablet(QPainter& painter, const DeviceSpec& spec);
void drawWatch(QPainter& painter, const DeviceSpec& spec);
void drawMusicPlayer(QPainter& painter, const DeviceSpec& spec);
void drawHeadset(QPainter& painter, const DeviceSpec& spec);

void drawDisplay(QPainter& painter, const DeviceSpec& spec);
void drawPrinter(QPainter& painter, const DeviceSpec& spec);
void drawScanner(QPainter& painter, const DeviceSpec& spec);
void drawCamera(QPainter& painter, const DeviceSpec& spec);
void drawBaseStation(QPainter& painter, const DeviceSpec& spec);
void drawModem(QPainter& painter, const DeviceSpec& spec);
void drawStorage(QPainter& painter, const DeviceSpec& spec);
void drawComponent(QPainter& painter, const DeviceSpec& spec);
void drawTvBox(QPainter& painter, const DeviceSpec& spec);
void drawHomeHub(QPainter& painter, const DeviceSpec& spec);

void drawSpeaker(QPainter& painter, const DeviceSpec& spec);
void drawKeyboardMouse(QPainter& painter, const DeviceSpec& spec);

void drawSoftware(QPainter& painter, const DeviceSpec& spec);

// Chooses the drawing routine of the picture's kind.
void drawDevice(QPainter& painter, const DeviceSpec& spec);

}  // namespace artwork
