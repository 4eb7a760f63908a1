/*
 * Builds the two colour tables the pictures are drawn in, each on its first call and once only;
 * later calls return the same object, so a reference to it stays good. Colours are grouped in
 * named ramps from dark to light, each made from a few key colours and a number of entries.
 * Drawing code asks for a ramp by name and indexes it with fixed numbers, so renaming or
 * shortening a ramp breaks its users.
 */
#include "data/art/palettes.h"

namespace zkdata {

const Palette& LogoPalette() {
    static const Palette palette = [] {
        Palette p;
        // Placed ahead of the ramps, so that entry 240 is claimed first.
        p.Place("background", kLogoBackground, {22, 20, 52});
        p.AddRamp("indigo", {{6, 5, 18}, {40, 36, 90}, {96, 90, 168}}, 10);
        p.AddRamp("ivory", {{150, 128, 140}, {228, 218, 214}, {255, 252, 246}}, 8);
        p.AddRamp("red", {{70, 6, 22}, {172, 22, 42}, {236, 74, 72}, {255, 156, 146}}, 8);
        p.AddRamp("pink", {{150, 50, 92}, {240, 132, 172}, {255, 224, 236}}, 8);
        p.AddRamp("gold", {{92, 50, 10}, {190, 130, 30}, {250, 210, 82}, {255, 246, 192}}, 10);
        p.AddRamp("green", {{30, 88, 52}, {122, 190, 92}}, 5);
        p.FillFree();
        return p;
    }();
    return palette;
}

const Palette& StagePalette() {
    static const Palette palette = [] {
        Palette p;
        p.AddRamp("outline", {{28, 20, 36}, {54, 40, 62}}, 2);
        p.AddRamp("skin", {{122, 64, 48}, {204, 130, 98}, {255, 222, 192}}, 6);
        p.AddRamp("hair", {{24, 16, 26}, {62, 40, 52}, {122, 92, 104}}, 6);
        p.AddRamp("red", {{72, 8, 18}, {178, 24, 40}, {240, 82, 80}, {255, 172, 162}}, 8);
        // The reflector in groups/blocks_devices.cpp draws its frame with entry 6, the last of
        // these seven.
        p.AddRamp("cloth", {{118, 120, 150}, {202, 204, 226}, {250, 250, 254}}, 7);
        p.AddRamp("gold", {{96, 56, 8}, {202, 140, 24}, {255, 216, 66}, {255, 248, 178}}, 8);
        p.AddRamp("pink", {{128, 40, 82}, {232, 102, 152}, {255, 202, 222}}, 6);
        p.AddRamp("orange", {{120, 48, 8}, {232, 122, 34}, {255, 202, 122}}, 6);
        p.AddRamp("earth", {{56, 32, 16}, {122, 74, 40}, {186, 126, 72}, {230, 182, 122}}, 8);
        p.AddRamp("grass", {{16, 56, 24}, {42, 122, 42}, {114, 194, 66}, {202, 240, 122}}, 8);
        p.AddRamp("leaf", {{12, 40, 32}, {30, 90, 60}, {72, 152, 102}}, 6);
        p.AddRamp("stone", {{44, 44, 58}, {100, 100, 118}, {166, 166, 178}, {222, 222, 230}}, 8);
        p.AddRamp("ice", {{40, 80, 142}, {98, 162, 222}, {178, 226, 255}, {238, 250, 255}}, 7);
        p.AddRamp("wood", {{64, 36, 20}, {132, 82, 42}, {202, 152, 92}}, 7);
        p.AddRamp("sky", {{74, 122, 202}, {122, 178, 242}, {202, 234, 255}}, 8);
        p.AddRamp("water", {{16, 40, 98}, {34, 98, 170}, {98, 182, 232}}, 7);
        p.AddRamp("night", {{8, 8, 34}, {26, 30, 74}, {62, 66, 122}}, 6);
        p.AddRamp("ghost", {{62, 42, 102}, {142, 112, 202}, {232, 222, 255}}, 7);
        // The 18 ramps above ask for 121 entries in all, so a new one has to fit in what is left.
        p.FillFree();
        return p;
    }();
    return palette;
}

}  // namespace zkdata
