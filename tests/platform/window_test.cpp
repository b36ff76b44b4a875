// Which renderer a window takes: OpenGL renderer strings that name a software rasteriser, and the
// environment's override.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl_window.h"

namespace tavik {
namespace {

TEST(RendererChoice, SoftwareRasterisersAreToldFromGraphicsCards) {
  struct Case {
    const char* gl_renderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"SwiftShader Device (Subzero)", true},
      // Graphics cards whose strings name LLVM or Mesa are not software.
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(names_software_rasteriser(c.gl_renderer), c.software) << c.gl_renderer;
}

TEST(RendererChoice, TheEnvironmentForcesOneOrIsRefused) {
  struct Case {
    const char* value;
    bool ok;
    RendererChoice choice;
  };
  const Case cases[] = {{"software", true, RendererChoice::software},
                        {"accelerated", true, RendererChoice::accelerated},
                        {"auto", true, RendererChoice::automatic},
                        {"", true, RendererChoice::automatic},
                        {"gpu", false, RendererChoice::automatic}};
  for (const Case& c : cases) {
    setenv("TAVIK_RENDERER", c.value, 1);
    RendererChoice got = RendererChoice::automatic;
    std::string error;
    EXPECT_EQ(renderer_from_environment(got, error), c.ok) << c.value;
    if (c.ok) EXPECT_EQ(got, c.choice) << c.value;
    else EXPECT_NE(error.find("gpu"), std::string::npos) << error;
  }
  unsetenv("TAVIK_RENDERER");
  // Mesa told to rasterise in software is software, whatever card there is.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  EXPECT_TRUE(opengl_is_software_only());
  unsetenv("LIBGL_ALWAYS_SOFTWARE");
}

}  // namespace
}  // namespace tavik
