// Play records: the recording of one stage attempt, saving it under the
// first free number, loading a record for playback and ending a playback.
// The per-frame storing and playing back sit in Player::KeyInput.
#pragma once

#include <string>
#include <string_view>

// Starts a recording: an empty buffer of g_playSaveFrame frames (any earlier
// one is dropped).  Without memory for it: the message, and ten minutes.
void AllocRecordBuffer();

// Ends the recording and writes it as "playsave/playsave%03d.bin" with the
// first free number, below `folder` ("" the working folder).  1 when saved.
int SavePlayRecord(const std::string& folder = {});

// Ends the recording without saving it.
void DropRecordBuffer();

// Loads a record of either form for playback; 0 after the message, the
// playback as it was.
int LoadPlayRecord(std::string_view path);

void StopPlayback();
