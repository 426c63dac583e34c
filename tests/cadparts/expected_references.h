// The block references of a saved drawing, as ezdxf read them, against the expected
// ones in order: name, layer, point, rotation in degrees, scales (1, 1, z scale).
#pragma once
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <vector>

struct ExpectedReference {
  const char* name;
  double x, y, z, degrees;
  double zScale = 1;
};

inline void ExpectInserts(const QJsonArray& inserts, const std::vector<ExpectedReference>& want, const char* layer) {
  ASSERT_EQ(inserts.size(), static_cast<int>(want.size()));
  for (std::size_t k = 0; k < want.size(); ++k) {
    QJsonObject ref = inserts[static_cast<int>(k)].toObject();
    EXPECT_EQ(ref["name"].toString().toStdString(), want[k].name) << k;
    EXPECT_EQ(ref["layer"].toString().toStdString(), layer) << k;
    QJsonArray point = ref["point"].toArray();
    EXPECT_NEAR(point[0].toDouble(), want[k].x, 1e-6) << k;
    EXPECT_NEAR(point[1].toDouble(), want[k].y, 1e-6) << k;
    EXPECT_NEAR(point[2].toDouble(), want[k].z, 1e-6) << k;
    EXPECT_NEAR(std::remainder(ref["rotation"].toDouble() - want[k].degrees, 360), 0, 1e-6) << k;
    const QJsonArray scales = ref["scales"].toArray();
    ASSERT_EQ(scales.size(), 3) << k;
    EXPECT_EQ(scales[0].toDouble(), 1) << k;
    EXPECT_EQ(scales[1].toDouble(), 1) << k;
    EXPECT_EQ(scales[2].toDouble(), want[k].zScale) << k;
  }
}
