#pragma once

// The numbers the multi-camera bar and the camera controls agree on: the
// camera families, the messages each SDK manager posts to the bar for its
// event indices (registered by the bar at construction, in this order), the
// fixed messages of the X9 cameras and the bar's private messages.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace camerabar {

// Family type codes; kAllFamilies where an operation accepts every family.
enum CameraFamily : int32_t {
    kFamilyV3 = 0,
    kFamilyV5 = 1,
    kFamilyV6 = 2,
    kFamilyJCam = 3,
    kFamilyV7 = 4,
    kAllFamilies = 5,
};

struct EventRegistration {
    int32_t index;
    uint32_t message;
};

// Not monotonic in the index, and the sixth generation skips four numbers:
// the managers' tables are replaced pair by pair, so the order is kept.
inline constexpr std::array<EventRegistration, 21> kV5EventTable{{
    {0, 0x8400},  {1, 0x8401},  {2, 0x8402},  {5, 0x8403},  {3, 0x8404},  {4, 0x8405},  {7, 0x8407},
    {15, 0x840D}, {16, 0x840E}, {6, 0x8406},  {11, 0x8409}, {12, 0x840A}, {13, 0x840B}, {14, 0x840C},
    {21, 0x840F}, {22, 0x8410}, {24, 0x8416}, {25, 0x8417}, {26, 0x8418}, {27, 0x8419}, {28, 0x841A},
}};
inline constexpr std::array<EventRegistration, 21> kV6EventTable{{
    {0, 0x841B},  {1, 0x841C},  {2, 0x841D},  {5, 0x841F},  {3, 0x8420},  {4, 0x8421},  {7, 0x8423},
    {15, 0x8429}, {16, 0x842A}, {6, 0x8422},  {11, 0x8425}, {12, 0x8426}, {13, 0x8427}, {14, 0x8428},
    {21, 0x842B}, {22, 0x842D}, {24, 0x842C}, {25, 0x8430}, {26, 0x8431}, {27, 0x8432}, {28, 0x8433},
}};
inline constexpr std::array<EventRegistration, 23> kV7EventTable{{
    {0, 0x8700},  {1, 0x8701},  {2, 0x8702},  {5, 0x8703},  {3, 0x8704},  {4, 0x8705},  {7, 0x8707},  {15, 0x870D},
    {16, 0x870E}, {6, 0x8706},  {11, 0x8709}, {12, 0x870A}, {13, 0x870B}, {14, 0x870C}, {21, 0x870F}, {22, 0x8711},
    {24, 0x8710}, {25, 0x8714}, {26, 0x8715}, {27, 0x8716}, {28, 0x8717}, {30, 0x8718}, {32, 0x871A},
}};

// The SDK family and event index of a registered message; none for any
// other message.
struct SdkEvent {
    CameraFamily family;
    int32_t index;
};
std::optional<SdkEvent> FindSdkEvent(uint32_t message);

// The X9 cameras' events (the sink posts 0x85FF + its dispatch id).
enum JCamMessage : uint32_t {
    kJCamConnected = 0x8600,
    kJCamDisconnected = 0x8601,
    kJCamModeChanged = 0x8602,
    kJCamLiveRedraw = 0x8603,
    kJCamRecEnded = 0x8604,
    kJCamRecStarted = 0x8605,
    kJCamSaveStarted = 0x8606,
    kJCamSaving = 0x8607,
    kJCamSaveEnd = 0x8608,
    kJCamParameterChanged = 0x8609,
    kJCamDrpError = 0x860A,
    kJCamCommandEnd = 0x860B,
    kJCamFrameChanged = 0x860C,
    kJCamFrameNotice = 0x8500,
};

// Messages the bar posts to itself or is sent.
enum BarMessage : uint32_t {
    kMsgV3ConnectionState = 0x800A,
    kMsgV3CommandEnd = 0x800D,
    kMsgRecordingEnded = 0x800E,
    kMsgSequenceStep = 0x800F,
    kMsgNoOp8010 = 0x8010,
    kMsgV5ConnectionState = 0x8011,
    kMsgNoOp8012 = 0x8012,
    kMsgCloseAllDocuments = 0x8014,
    kMsgV6ConnectionState = 0x8015,
    kMsgNoOp8016 = 0x8016,
    kMsgNoOp801B = 0x801B,
    kMsgCountdown = 0x801D,
    kMsgNoOp801E = 0x801E,
    kMsgV7ConnectionState = 0x8028,
    kMsgNoOp8032 = 0x8032,
    kMsgNoOp8033 = 0x8033,
    kMsgV3LiveImage = 0x8435,
    kMsgJCamConnectionState = 0x860D,
};

// The family whose connection state a message reports; none for others.
std::optional<CameraFamily> FamilyOfConnectionMessage(uint32_t msg);

// The private messages that carry no work: the bar answers them with 0.
inline constexpr std::array<uint32_t, 7> kNoOpMessages{kMsgNoOp8010, kMsgNoOp8012, kMsgNoOp8016, kMsgNoOp801B,
                                                       kMsgNoOp801E, kMsgNoOp8032, kMsgNoOp8033};

// Frame notifications.
inline constexpr uint32_t kFrameParameterNotice = 0x8004;
inline constexpr uint32_t kFrameStatusChanged = 0x8005;

} // namespace camerabar
