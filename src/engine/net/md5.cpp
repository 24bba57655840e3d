/*
 * Hashes a byte string in one OpenSSL call and writes each digest byte as two hexadecimal digits,
 * keeping leading zeros.
 */
#include "engine/net/md5.h"

#include <fmt/core.h>
#include <openssl/evp.h>

namespace nivalune {

std::string Md5Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
  std::string hex;
  for (unsigned i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

}  // namespace nivalune
