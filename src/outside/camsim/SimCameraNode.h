#pragma once

#include "outside/camsim/SimEventThread.h"

// One simulated fifth-generation camera as a node: its parameters as texts
// by id (seeded from a small per-model fixture), which of them are read-only
// or refused, the commands with their completions, the status word with a
// scriptable WAIT, the memory segments with their blocks, and a log of every
// call. Completions go to the sink from the node's own thread, as a real
// camera's events do. Any thread may call it.
//
// Completions: a write of parameter id completes with (id, result): 0 when
// taken, the refusal code of a refused or read-only id; command 0 completes
// on 5001, commands 1 to 6 on 1502 (after changing the status), 7 on 5006,
// 8 on 1557, the live switch on 5002 / 5003, a save start on 7000. A silent
// id or command never completes; a command is silenced or refused by its
// completion code.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace camsim {

// (node, completion code, result)
using CompletionSink = std::function<void(int16_t, int32_t, int32_t)>;

// A register access the test scripted to throw, as the SDK's call does.
struct SimRegisterFault : std::runtime_error {
    SimRegisterFault() : std::runtime_error("The camera's register access threw.") {}
};

class SimCameraNode {
public:
    // Fixture lines: "<id> <text>" (the text may be empty or hold blanks),
    // "<id> ro <text>" for a read-only parameter; '#' starts a comment.
    SimCameraNode(int16_t node, const std::string& fixture);
    ~SimCameraNode();
    SimCameraNode(const SimCameraNode&) = delete;
    SimCameraNode& operator=(const SimCameraNode&) = delete;

    void SetSink(CompletionSink sink);
    // Told (from the node's thread) when the camera disconnects in place of
    // a completion.
    void SetDisconnectSink(std::function<void()> sink);
    int16_t Node() const { return node_; }

    // ---- the camera's side, as the control reaches it ----
    bool Connected() const;
    // False when the id is unknown, as a failed SDK read.
    bool Read(int16_t id, std::string& out);
    // Stores the text unless the id is read-only or refused; the completion
    // carries the result either way.
    bool Write(int16_t id, const std::string& text);
    // The same for one sub-index (a chip) of the node; the model keeps one
    // text per id, logged as "write 3001@2=...".
    bool WriteAt(int32_t index, int16_t id, const std::string& text);
    bool Command(int32_t code);
    // The camera's save of the selected recording into folder and name:
    // logged as "save folder|name", completed on 7000 (silenced or refused
    // like a parameter of that id).
    bool StartSave(const std::string& folder, const std::string& name);
    // The live switch the node keeps (1900 / 1901 read it).
    bool LiveOn() const;

    // ---- what a test arranges ----
    void SetText(int16_t id, const std::string& text);
    std::string Text(int16_t id) const;
    void SetConnected(bool connected);
    void Refuse(int16_t id, int32_t result);
    // Writes of the id complete never.
    void Silence(int16_t id);
    // The next commands that change the status pass through WAIT this many
    // times (the status reads "WAIT" for that many status reads).
    void ScriptWait(int reads);
    // Segments 1..count with the recorded (3515) and save (3516) range
    // texts of the selected play segment (3500).
    void SetSegmentBlocks(int segment, const std::string& recorded, const std::string& saved);
    // The header (3070) the camera answers for a frame of a segment's block
    // once asked with "segment block frame"; an empty text for one it has no
    // header for.
    void SetFrameHeader(int segment, int block, int frame, const std::string& text);
    // After the n-th completion (1-based) the camera disconnects instead.
    void DisconnectAtCompletion(int n);

    // ---- full-resolution transfer and live images ----
    // The SDK's answers (0 accepted): start (method 87; -2 on a camera
    // without the transfer), stop (88; -4 when none runs), the frame size
    // (83), the source (86: 1 live, 2 recorded images; -2 while stopped).
    int32_t StartFullRes();
    int32_t StopFullRes();
    int32_t GetFullResSize(int32_t& width, int32_t& height);
    int32_t SelectFullResSource(int32_t source);
    // The frame read: the queued records that fit the buffer, each a
    // 40-byte header (data length at byte 20) and a packed DIB; -7 while none
    // is queued or no source is selected. Logged as "read frames b f n".
    int32_t ReadFullResFrames(int32_t block, int64_t frame, int32_t count, uint8_t* buffer, int32_t size,
                              int32_t* written);
    void SetFullResCapable(bool capable, int32_t width = 0, int32_t height = 0);
    bool FullResRunning() const;
    // A frame (a packed DIB) the next read hands over; the image notice
    // follows from the camera's thread. QueueFullResRecord takes the whole
    // record, header included, as given.
    void QueueFullResFrame(const std::vector<uint8_t>& dib);
    void QueueFullResRecord(std::vector<uint8_t> record);
    // Told on the camera's thread of a live image (status record and DIB;
    // the bytes are valid during the call) and of a full-resolution frame
    // ready to read (null image).
    using ImageSink = std::function<void(const std::string&, const uint8_t*, int)>;
    void SetImageSink(ImageSink sink);
    // A live image with its comma-separated status record, raised from the
    // camera's thread.
    void RaiseLiveFrame(std::string status, std::vector<uint8_t> dib);

    // Every call in order: "read 1502", "write 2500=3", "command 6".
    std::vector<std::string> Log() const;
    std::vector<std::string> Writes() const;
    void ClearLog();
    // Returns once every completion queued so far was delivered.
    void Drain();

private:
    bool WriteLogged(int16_t id, const std::string& text, std::string logLine);
    void Complete(int32_t code, int32_t result);
    void SelectSegment();

    const int16_t node_;
    mutable std::mutex lock_;
    std::map<int16_t, std::string> params_;
    std::set<int16_t> readOnly_;
    std::map<int16_t, int32_t> refused_;
    std::set<int16_t> silent_;
    struct SegmentBlocks {
        std::string recorded;
        std::string saved;
    };
    std::map<int, SegmentBlocks> segments_;
    std::map<std::string, std::string> frameHeaders_; // by "segment block frame"
    std::vector<std::string> log_;
    bool connected_ = true;
    bool live_ = false;
    int waitReads_ = 0;
    int scriptedWait_ = 0;
    int completions_ = 0;
    int disconnectAt_ = 0;
    CompletionSink sink_;
    std::function<void()> disconnectSink_;

    // The full-resolution transfer and the images.
    bool fullResCapable_ = false;
    bool fullResRunning_ = false;
    int32_t fullResSource_ = 0;
    int32_t fullResWidth_ = 0;
    int32_t fullResHeight_ = 0;
    std::deque<std::vector<uint8_t>> fullResFrames_;
    ImageSink imageSink_;

    // ---- reads with an argument ----
public:
    // The text the camera answers for the id read with an argument (a chip
    // or head number), logged as "read 1100@2"; without a text of its own
    // the argument reads the id's text.
    bool ReadAt(int32_t argument, int16_t id, std::string& out);
    void SetTextAt(int32_t argument, int16_t id, const std::string& text);

private:
    std::map<std::pair<int32_t, int16_t>, std::string> paramsAt_;

    // ---- answers to queries ----
public:
    // A write of exactly query to id leaves answer as the id's text, as the
    // camera answers a query, instead of storing the query.
    void SetQueryAnswer(int16_t id, const std::string& query, const std::string& answer);

private:
    std::map<std::pair<int16_t, std::string>, std::string> queryAnswers_;

    // ---- the convert type of the live images (property 26) ----
public:
    // Taken on any camera in the list; logged as "convert type 2".
    bool SetConvertType(int16_t type);
    int16_t ConvertType() const;
    // The display record of a converted save; logged as
    // "display record 640x480" (its width and height properties).
    bool TakeDisplayRecord(int32_t width, int32_t height);

private:
    int16_t convertType_ = 0;

    // ---- registers (seventh-generation cameras: methods 74 and 75) ----
public:
    // The camera's answers: 0 when done, else a failure code (1 while the
    // camera is not connected, or a scripted code). A scripted throw leaves
    // as SimRegisterFault, which the control objects turn into their code
    // for a call that threw. Logged as "reg read 0x2040000C" and
    // "reg write 0x20400004=0x610" (not among Writes()).
    uint32_t ReadRegister(uint32_t address, uint32_t& value);
    uint32_t WriteRegister(uint32_t address, uint32_t value);
    void SetRegister(uint32_t address, uint32_t value);
    uint32_t Register(uint32_t address) const;
    // The next reads of the address answer these values, in order, before
    // the stored one (a status register that stays busy for a while).
    void ScriptRegisterReads(uint32_t address, std::vector<uint32_t> values);
    // The next count accesses of the address fail with the code (0: throw).
    void FailRegister(uint32_t address, int count, uint32_t code);
    // The register writes in order, as "0x20400004=0x610".
    std::vector<std::string> RegisterWrites() const;

private:
    // Under lock_: the scripted failure of the access, if any (throws for 0).
    bool TakeRegisterFailure(uint32_t address, uint32_t& code);
    std::map<uint32_t, uint32_t> registers_;
    std::map<uint32_t, std::deque<uint32_t>> scriptedReads_;
    struct RegisterFailure {
        int count = 0;
        uint32_t code = 0;
    };
    std::map<uint32_t, RegisterFailure> registerFailures_;

    // ---- the camera's save of its recording into a file ----
public:
    // A write of the save path (5004) starts the camera's save of its save
    // ranges (3516: "block first last" entries joined by ",", or the
    // camera's own list form; the recorded ranges 3515 when 3516 holds
    // none) into a recorded-data container at that path: staged, and named
    // so only once the last frame is written. One frame is written per
    // step on the node's thread. The save's notices go to the save sink
    // from that thread, as the camera's events: 11 started (the bytes to
    // save), 12 saving (the bytes so far), 13 ended. Command 7 stops the
    // save (nothing under the path; 13 follows); a disconnect mid-save
    // leaves nothing and raises no 13; a frame the disk refuses (a full
    // disk) leaves nothing, then 13.
    using SaveSink = std::function<void(int32_t event, const std::string& text)>;
    void SetSaveSink(SaveSink sink);
    void SetSaveFrameSize(uint16_t width, uint16_t height);
    // The camera disconnects once it has saved this many frames (-1 never).
    void DisconnectAfterSavedFrames(int frames);
    // A held save writes its first frame, then one per ContinueSave step.
    void HoldSave(bool hold);
    void ContinueSave(int steps = 1);
    bool IsSaving() const;
    // The frames the last save was asked for (0 before any).
    int32_t SaveFrameTotal() const;

private:
    struct SaveJob;
    void StartFileSave(const std::string& path);
    void SaveStep();
    // Finishes the container when complete; otherwise its staged file goes.
    void EndFileSave(bool complete);
    void NotifySave(int32_t event, const std::string& text);
    SaveSink saveSink_;
    std::shared_ptr<SaveJob> save_; // under lock_
    uint16_t saveWidth_ = 64;
    uint16_t saveHeight_ = 48;
    int disconnectAfterFrames_ = -1;
    bool saveHeld_ = false;
    bool saveStopRequested_ = false;
    int32_t saveFrameTotal_ = 0;

    // Declared last: it stops first, while what its events use still exists.
    SimEventThread eventThread_;
};

} // namespace camsim
