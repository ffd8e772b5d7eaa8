// Runs a command beside a real S3 server and a stand-in for the identity pool, both on loopback.
const {spawn} = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const S3rver = require('s3rver');

// The server's own fixed account, and one that it does not know.
const keysByPool = {
  'eu-west-1:players': {AccessKeyId: 'S3RVER', SecretKey: 'S3RVER'},
  'eu-west-1:revoked': {AccessKeyId: 'REVOKED', SecretKey: 'secret-key'},
};

function answer(operation, {IdentityPoolId, IdentityId}) {
  if (operation === 'GetId' && keysByPool[IdentityPoolId]) return {IdentityId: `of ${IdentityPoolId}`};
  const keys = operation === 'GetCredentialsForIdentity' && keysByPool[String(IdentityId).replace(/^of /, '')];
  if (!keys) return null;
  return {IdentityId, Credentials: {...keys, SessionToken: 'secret-token', Expiration: Date.now() / 1000 + 3600}};
}

const pool = http.createServer(async (request, response) => {
  let body = '';
  for await (const chunk of request) body += chunk;
  const result = answer(request.headers['x-amz-target'].split('.').pop(), JSON.parse(body));
  response.writeHead(result ? 200 : 400).end(JSON.stringify(result ?? {__type: 'ResourceNotFoundException'}));
});

async function main([command, ...args]) {
  const address = '127.0.0.1';
  const directory = fs.mkdtempSync(path.join(os.tmpdir(), 'shatterfield-cloud-'));
  const store = await new S3rver({address, port: 0, directory, silent: true, configureBuckets: [{name: 'saves'}]}).run();
  await new Promise(listening => pool.listen(0, address, listening));
  const env = {
    ...process.env,
    no_proxy: address,
    SHATTERFIELD_TEST_STORE: `http://${address}:${store.port}`,
    SHATTERFIELD_TEST_POOL: `http://${address}:${pool.address().port}`,
  };
  spawn(command, args, {env, stdio: 'inherit'}).on('exit', status => {
    fs.rmSync(directory, {recursive: true});
    process.exit(status ?? 1);
  });
}

main(process.argv.slice(2));
