#pragma once

#include <openssl/types.h>

#include <string>

namespace nivalune {

// A self-signed certificate for 127.0.0.1, good for a month. Its key never leaves memory.
class Certificate {
 public:
  Certificate();
  Certificate(const Certificate&) = delete;
  ~Certificate();

  X509* Get() const { return certificate_; }
  EVP_PKEY* Key() const { return key_; }
  std::string Pem() const;

 private:
  EVP_PKEY* key_;
  X509* certificate_;
};

}  // namespace nivalune
