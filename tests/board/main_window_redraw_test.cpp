// The board of the built module's main window under a display keeps drawing a whole
// high-bay warehouse: after 画立库, 效果图 and ten wheel notches each frame shows the
// model, and so do 二维平面 and a notch there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QOpenGLWidget>
#include <QWheelEvent>

#include <string>
#include <vector>

#include "support/host/editor_steps.h"
#include "support/host/module_host.h"
#include "support/support.h"

namespace {

using Step = HostStep;

// Pixels that differ from the board's clear colour (its corner, where no model lies).
int modelPixels(const QImage& frame) {
  const QRgb clear = frame.pixel(1, 1);
  int n = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (frame.pixel(x, y) != clear) ++n;
  return n;
}

// One notch of the wheel forward over the board's centre, as the pointer sends it.
Step wheelNotch() {
  return [](HostEditor& e) {
    const QPointF at(e.board->width() / 2.0, e.board->height() / 2.0);
    QWheelEvent event(at, e.board->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(e.board, &event);
    return true;
  };
}

struct Frame {
  std::string after;
  int pixels = 0;
};
// The board's picture once it has one, counted.
Step countFrame(std::vector<Frame>& frames, std::string after) {
  return [&frames, after](HostEditor& e) {
    const QImage frame = e.board->grabFramebuffer();
    if (frame.isNull()) return false;
    frames.push_back({after, modelPixels(frame)});
    return true;
  };
}

// A few ticks for a chosen view to be shown.
Step ticks(int n) {
  return [n, left = n](HostEditor&) mutable { return --left <= 0 && (left = n, true); };
}

using MainWindowRedraw = HostSampleRackTest;

TEST_F(MainWindowRedraw, AWholeWarehouseStaysDrawnThroughWheelNotchesIn3DAndInThePlan) {
  std::vector<Frame> frames;
  std::vector<Step> steps = HostSteps_ArmHeavySampleWarehouse();
  steps.insert(steps.end(), {HostEditor_ReleaseOnBoard(), ticks(5), countFrame(frames, "画立库"), HostEditor_Choose("效果图"), ticks(5), countFrame(frames, "效果图")});
  for (int notch = 1; notch <= 10; ++notch) {
    steps.push_back(wheelNotch());
    steps.push_back(countFrame(frames, "3D notch " + std::to_string(notch)));
  }
  steps.insert(steps.end(), {HostEditor_Choose("二维平面"), ticks(5), countFrame(frames, "二维平面"), wheelNotch(),
                             countFrame(frames, "plan notch")});
  ModuleHost_RunSteps(host, steps, [] { ModuleHost_AnswerSaveQuestionsNo(); }, 200);
  ASSERT_EQ(frames.size(), 14u);
  for (const Frame& f : frames) EXPECT_GT(f.pixels, 500) << "the frame after " << f.after;
}

}  // namespace
