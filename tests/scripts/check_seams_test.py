#!/usr/bin/env python3
"""The seam check on small source trees: which setters it takes for seams and
which calls it counts for which class."""
import importlib.machinery
import importlib.util
import os
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                      "check-seams")


def load_check():
    loader = importlib.machinery.SourceFileLoader("check_seams", SCRIPT)
    spec = importlib.util.spec_from_loader("check_seams", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


CHECK = load_check()

HEADERS = {
    "src/env/Grass.h": """
        class ShadowLink;
        class Grass
        {
        public:
            void SetShadowMapping(const ShadowLink* shadow) { m_shadow = shadow; }
            void SetCount(int count);
            void SetTexture(Texture* texture);
        private:
            const ShadowLink* m_shadow = nullptr;
        };
        Grass& GRASS();
        """,
    "src/env/GroundViewer.h": """
        class GroundViewer
        {
        public:
            void SetShadowMapping(ShadowLink* shadow);
            void SetRadarRebuild(std::function<void()> rebuild);
        };
        GroundViewer& GROUNDVIEWER();
        """,
    "src/app/FrameLink.h": """
        class FrameLink
        {
        public:
            virtual void SetFrameCallbacks(std::function<void()> first,
                                           std::function<void()> second) = 0;
        };
        """,
    "src/gui/Bar.h": """
        #include "app/FrameLink.h"
        class Bar final : public FrameLink
        {
        public:
            void SetFrameCallbacks(std::function<void()> first,
                                   std::function<void()> second) override;
            void SetClickHandler(std::function<void()> handler);
        };
        """,
}


class CheckSeamsTest(unittest.TestCase):
    def uncalled(self, sources, tests=""):
        with tempfile.TemporaryDirectory() as root:
            files = dict(HEADERS, **sources)
            files["tests/SomeTest.cpp"] = tests
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as stream:
                    stream.write(text)
            return CHECK.find_uncalled(root)

    def test_a_call_counts_only_for_the_class_of_its_receiver(self):
        cases = [
            # The setter of the same name on another class leaves Grass's uncalled.
            ('#include "env/GroundViewer.h"\nvoid Install() { '
             'GROUNDVIEWER().SetShadowMapping(nullptr); }',
             {"GroundViewer::SetShadowMapping"}, {"Grass::SetShadowMapping"}),
            ('#include "env/Grass.h"\n#include "env/GroundViewer.h"\n'
             'void Install(Grass& grass) { grass.SetShadowMapping(nullptr); }',
             {"Grass::SetShadowMapping"}, {"GroundViewer::SetShadowMapping"}),
            ('#include "env/Grass.h"\nclass Factory { Grass* m_grass; void Make(); };\n'
             'void Factory::Make() { m_grass->SetShadowMapping(nullptr); }',
             {"Grass::SetShadowMapping"}, {"GroundViewer::SetShadowMapping"}),
            ('#include "env/Grass.h"\nvoid Make() { auto grass = std::make_unique<Grass>(); '
             'grass->SetShadowMapping(nullptr); }',
             {"Grass::SetShadowMapping"}, {"GroundViewer::SetShadowMapping"}),
        ]
        for source, called, uncalled in cases:
            with self.subTest(source=source):
                found, setters = self.uncalled({"src/main.cpp": source})
                names = {setter for _, setter in found}
                self.assertFalse(called & names)
                self.assertTrue(uncalled <= names)
                self.assertTrue(called | uncalled <= {s for _, s in setters})

    def test_a_call_through_a_link_reaches_the_class_that_implements_it(self):
        found, _ = self.uncalled({"src/main.cpp": """
            #include "app/FrameLink.h"
            void Start(FrameLink* bar) { bar->SetFrameCallbacks([] {}, [] {}); }
            """})
        self.assertNotIn(("src/gui/Bar.h", "Bar::SetFrameCallbacks"), found)
        self.assertNotIn(("src/app/FrameLink.h", "FrameLink::SetFrameCallbacks"), found)

    def test_an_unknown_receiver_counts_where_the_class_is_included(self):
        call = "void Install() { Find()->SetRadarRebuild([] {}); }"
        found, _ = self.uncalled({"src/main.cpp": call})
        self.assertIn(("src/env/GroundViewer.h", "GroundViewer::SetRadarRebuild"), found)
        found, _ = self.uncalled({"src/main.cpp": '#include "env/GroundViewer.h"\n' + call})
        self.assertNotIn(("src/env/GroundViewer.h", "GroundViewer::SetRadarRebuild"), found)

    def test_seams_are_the_setters_of_seam_names_and_the_test_filled_pointers(self):
        found, setters = self.uncalled({}, tests="grass.SetTexture(&texture);")
        names = {setter for _, setter in setters}
        self.assertEqual(names, {"Grass::SetShadowMapping", "Grass::SetTexture",
                                 "GroundViewer::SetShadowMapping",
                                 "GroundViewer::SetRadarRebuild",
                                 "FrameLink::SetFrameCallbacks", "Bar::SetFrameCallbacks",
                                 "Bar::SetClickHandler"})
        self.assertEqual({setter for _, setter in found}, names)
        _, setters = self.uncalled({})
        self.assertNotIn("Grass::SetTexture", {setter for _, setter in setters},
                         "a pointer setter no test fills is no seam")

    def test_comments_and_texts_call_nothing(self):
        found, _ = self.uncalled({"src/main.cpp": """
            #include "gui/Bar.h"
            // bar.SetClickHandler(handler) is left to the screens.
            const char* kText = "bar.SetClickHandler(nullptr)";
            """})
        self.assertIn(("src/gui/Bar.h", "Bar::SetClickHandler"), found)


if __name__ == "__main__":
    sys.exit(unittest.main())
