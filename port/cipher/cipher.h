// Public header of port/cipher: the ciphers of documents and settings.
#pragma once
#include "port/cipher/data_cipher.h"
