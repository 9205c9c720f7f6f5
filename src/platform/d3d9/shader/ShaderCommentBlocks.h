#pragma once
// Tagged comment blocks in a shader token stream: what a compiled shader
// carries besides its instructions (its GLSL and semantics, its constant
// table). A payload longer than one block spans several blocks of its tag.

#include "platform/d3d9/D3D9Types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Appends the payload as comment blocks: the tag, the payload's byte count
// (first block only) and the bytes padded to whole tokens.
void AppendShaderComment(std::vector<DWORD>& tokens, DWORD tag,
                         const std::vector<uint8_t>& payload);

// Collects the payload of the tag from a stream of at most `available`
// tokens. False with a reason when the stream is damaged; true with found
// false when the stream is sound and has no such block.
bool FindShaderComment(const DWORD* tokens, size_t available, DWORD tag,
                       std::vector<uint8_t>& payload, bool& found, std::string& error);
