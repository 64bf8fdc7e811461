#include "utilities/Hardware.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <gtest/gtest.h>

using nquarex::utilities::Hardware;

TEST(HardwareGl, TextureSizeIsMeasuredOnceWithACurrentContext)
{
    const Hardware& hardware = Hardware::const_instance();
    // Nothing is measured, and nothing kept, without a context.
    EXPECT_EQ(hardware.maximum_texture_size(), 4096u);

    QOpenGLContext context;
    ASSERT_TRUE(context.create());
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    ASSERT_TRUE(context.makeCurrent(&surface));

    GLint driverMaximum = 0;
    context.functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driverMaximum);
    ASSERT_GT(driverMaximum, 0);
    const std::uint32_t expected = driverMaximum >= 8192 ? 8192u : static_cast<std::uint32_t>(driverMaximum);
    EXPECT_EQ(hardware.maximum_texture_size(), expected);

    // Kept for the process, even once no context is current.
    context.doneCurrent();
    EXPECT_EQ(hardware.maximum_texture_size(), expected);
}
