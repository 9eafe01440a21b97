#pragma once

// Compares a drawn picture with one recorded in the fixtures, pixel for pixel.

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

inline void ExpectSamePixelsAsFixture(const QImage& drawn, const QString& path)
{
    const QImage expected(path);
    ASSERT_FALSE(expected.isNull()) << path.toStdString();
    ASSERT_EQ(drawn.size(), expected.size()) << path.toStdString();
    const QImage actual = drawn.convertToFormat(expected.format());
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) differing += actual.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0) << path.toStdString();
}
