#pragma once

// Marks a text that the window shows in the user's language. lupdate reads the mark as it reads
// Qt's QT_TRANSLATE_NOOP (the option is set where the translations are built), and the window
// looks the text up in CONTEXT; the core, which links no Qt, keeps the text as it stands.
#define TELVOR_TRANSLATE_NOOP(context, text) text
